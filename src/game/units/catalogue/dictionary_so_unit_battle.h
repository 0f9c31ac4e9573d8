#pragma once

#include "game/units/catalogue/so_unit_battle.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The unit generations of the battle's empires. Every peer fills it in the same order.
class DictionarySOUnitBattle : public Component {
 public:
  static inline Published<DictionarySOUnitBattle> Instance;

  void AddSOUnitBattleFromSoEmpireId(uint8_t empireId);
  const std::vector<Ref<SOUnitBattle>>& GetListSOUnitBattles() const { return listSOUnitBattle; }

 private:
  void OnCreate() override { Instance = this; }

  std::vector<Ref<SOUnitBattle>> listSOUnitBattle;

  AUTHORED(DictionarySOUnitBattle, Component, ())
};

}  // namespace varnokast
