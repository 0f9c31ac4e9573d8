#pragma once

#include "platform/scene/asset.h"

namespace varnokast {

class SOEmpire;
class SOUnitBattle;

struct MultiplierDamage {
  Ref<SOUnitBattle> soUnitTypeEnemy;  ///< and all its later generations
  int16_t multiplierDamage = 0;  ///< added to each hit, not a factor

  RECORD(MultiplierDamage, (soUnitTypeEnemy, multiplierDamage))
};

/// A unit's bonus damage against the units of one empire.
class SOMultiplierDamage : public Asset {
 public:
  Ref<SOEmpire> soEmpireOwnerEnemy;
  std::vector<MultiplierDamage> arrayMultiplierDamages;

  AUTHORED(SOMultiplierDamage, Asset, (soEmpireOwnerEnemy, arrayMultiplierDamages))
};

}  // namespace varnokast
