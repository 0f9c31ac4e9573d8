/*
 * Builds, once the battle has started, a table of bonus damage for each attacker and receiver, and
 * answers lookups from it. The tables add up along the chain of generations on both sides. A
 * lookup made before they are built gives 0.
 */
#include "game/units/catalogue/dictionary_so_unit_battle_damage_dealed.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/units/catalogue/dictionary_so_unit_battle.h"
#include "game/units/catalogue/so_multiplier_damage.h"

namespace varnokast {

void DictionarySOUnitBattleDamageDealed::OnCreate() {
  Instance = this;
  StartSequence(SetupDamagesValues());
}

Sequence DictionarySOUnitBattleDamageDealed::SetupDamagesValues() {
  co_await Until(WaitingStartGame::BattleHasStarted);

  for (const Ref<SOUnitBattle>& first : DictionarySOUnitBattle::Instance->GetListSOUnitBattles()) {
    // A generation reached from an earlier one already has its full table, and starting again from
    // it would lose what it inherited. If the later one is listed first, its short table is
    // overwritten when the earlier one's chain is walked.
    if (dictionaryMultiplierDamage.contains(first.Get())) continue;
    Bonuses inherited;
    for (Ref<SOUnitBattle> attacker = first; attacker; attacker = attacker->soUnitBattleNextGeneration) {
      for (const Ref<SOMultiplierDamage>& table : attacker->arraySoMultiplierDamage) {
        if (!DictionarySOEmpiresBattle::Instance->VerifyIfEmpireIdIsInBattle(table->soEmpireOwnerEnemy->empireId))
          continue;
        for (const MultiplierDamage& row : table->arrayMultiplierDamages) {
          for (Ref<SOUnitBattle> enemy = row.soUnitTypeEnemy; enemy; enemy = enemy->soUnitBattleNextGeneration) {
            // Rows add up: 3 from the first generation and 2 from the second against the same
            // enemy give 3 and then 5.
            inherited[enemy.Get()] = Wrap<int16_t>(inherited[enemy.Get()] + row.multiplierDamage);
          }
        }
      }
      // Stores a copy, so bonuses of later generations do not reach back to this one.
      dictionaryMultiplierDamage[attacker.Get()] = inherited;
    }
  }
}

int16_t DictionarySOUnitBattleDamageDealed::GetDamageDealedModifiedByMultipliers(const SOUnitBattle& attacker,
                                                                                 const SOUnitBattle& receiver) const {
  const auto bonuses = dictionaryMultiplierDamage.find(&attacker);
  if (bonuses == dictionaryMultiplierDamage.end()) {
    if (debugMode) Log("Attacker:{} does exits in dictionary", attacker.Name());
    return 0;
  }
  const auto bonus = bonuses->second.find(&receiver);
  if (bonus == bonuses->second.end()) {
    if (debugMode) Log("Reciver:{} does exits in dictionary", receiver.Name());
    return 0;
  }
  if (debugMode)
    Log("GetDamageDealedModifiedByMultipliers Attacker:{} Reciver:{} Damage:{}", attacker.Name(), receiver.Name(),
        bonus->second);
  return bonus->second;
}

}  // namespace varnokast
