#pragma once

#include "game/buildings/catalogue/so_building.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The buildings of the battle's empires. Every peer fills it in the same order.
class DictionarySOBuildings : public Component {
 public:
  static inline Published<DictionarySOBuildings> Instance;

  void AddSOBuildingFromSoEmpireId(uint8_t empireId);

 private:
  void OnCreate() override { Instance = this; }

  std::vector<Ref<SOBuilding>> listSOBuilding;

  AUTHORED(DictionarySOBuildings, Component, ())
};

}  // namespace varnokast
