#pragma once

#include <map>

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "platform/scene/component.h"

namespace varnokast {

/// For each seat, its empire's own version of each shared kind of building.
class DictionarySOBuildingType : public Component {
 public:
  static inline Published<DictionarySOBuildingType> Instance;

  /// A seat keeps the first cost that it is given for a type.
  void AddSOBuildingType(uint8_t playerIdCount, SOBuildingCreateCost& cost);
  /// Empty, with an error in the log, when the seat has none.
  Ref<SOBuildingCreateCost> GetSOBuildingCreateCost(uint8_t playerIdCount, const SOBuildingType& type) const;

 private:
  void OnCreate() override { Instance = this; }

  std::map<std::pair<uint8_t, const SOBuildingType*>, Ref<SOBuildingCreateCost>>
      dictionaryPlayerIdCount_dictionarySOBuildingTypeSOBuildingCreateCost;

  AUTHORED(DictionarySOBuildingType, Component, ())
};

}  // namespace varnokast
