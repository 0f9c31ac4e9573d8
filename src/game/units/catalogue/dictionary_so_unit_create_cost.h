#pragma once

#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The unit costs of the battle's empires, by the ids that travel. Every peer fills it in the same order.
class DictionarySOUnitCreateCost : public Component {
 public:
  static inline Published<DictionarySOUnitCreateCost> Instance;

  void AddSOUnitCreateCostFromSoEmpireId(uint8_t empireId);
  /// Empty for an id outside the catalogue.
  Ref<SOUnitCreateCost> operator[](uint8_t id) const {
    return id < listSOUnitCreateCost.size() ? listSOUnitCreateCost[id] : nullptr;
  }

 private:
  void OnCreate() override { Instance = this; }

  std::vector<Ref<SOUnitCreateCost>> listSOUnitCreateCost;

  AUTHORED(DictionarySOUnitCreateCost, Component, ())
};

}  // namespace varnokast
