#pragma once

#include <map>

#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Which unit each kind means for each player.
class DictionarySOUnitType : public Component {
 public:
  static inline Published<DictionarySOUnitType> Instance;

  void AddSOUnitCreateCost(uint8_t playerIdCount, SOUnitCreateCost& cost) {
    costs[{playerIdCount, &*cost.soUnitType}] = cost;
  }
  /// Empty, with an error in the log, when the player has no such unit.
  Ref<SOUnitCreateCost> GetSOUnitCreateCost(uint8_t playerIdCount, const SOUnitType& type) const;

 private:
  void OnCreate() override { Instance = this; }

  std::map<std::pair<uint8_t, const SOUnitType*>, Ref<SOUnitCreateCost>> costs;

  AUTHORED(DictionarySOUnitType, Component, ())
};

}  // namespace varnokast
