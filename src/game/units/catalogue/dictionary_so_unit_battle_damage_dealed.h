#pragma once

#include <unordered_map>

#include "platform/scene/component.h"

namespace varnokast {

class SOUnitBattle;

/// The bonus damage of each generation against each other, worked out when the battle starts.
class DictionarySOUnitBattleDamageDealed : public Component {
 public:
  static inline Published<DictionarySOUnitBattleDamageDealed> Instance;

  bool debugMode = false;

  /// 0 for a pair without a bonus.
  int16_t GetDamageDealedModifiedByMultipliers(const SOUnitBattle& attacker, const SOUnitBattle& receiver) const;

 private:
  using Bonuses = std::unordered_map<const SOUnitBattle*, int16_t>;

  void OnCreate() override;
  Sequence SetupDamagesValues();

  std::unordered_map<const SOUnitBattle*, Bonuses> dictionaryMultiplierDamage;

  AUTHORED(DictionarySOUnitBattleDamageDealed, Component, (debugMode))
};

}  // namespace varnokast
