#pragma once

#include "game/units/catalogue/so_unit_battle.h"

namespace varnokast {

/// The hero who raises the dead.
class SOUnitBattleHeroZovezivuzir : public SOUnitBattleHero {
  AUTHORED(SOUnitBattleHeroZovezivuzir, SOUnitBattleHero, ())
};

/// The hero who heals.
class SOUnitBattleHeroLegionaries : public SOUnitBattleHero {
 public:
  int16_t healthAmountSpecialAbility = 0;  ///< each time
  float timeIntervalToHealth = 1;  ///< seconds
  float timeHealingUnitsAlly = 0;  ///< seconds in all

  AUTHORED(SOUnitBattleHeroLegionaries, SOUnitBattleHero,
           (healthAmountSpecialAbility, timeIntervalToHealth, timeHealingUnitsAlly))
};

}  // namespace varnokast
