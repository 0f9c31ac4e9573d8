/*
 * Appends one empire's unit generations to the battle's catalogue; the order of the calls decides
 * their places in it.
 */
#include "game/units/catalogue/dictionary_so_unit_battle.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"

namespace varnokast {

void DictionarySOUnitBattle::AddSOUnitBattleFromSoEmpireId(uint8_t empireId) {
  AppendNumbered(listSOUnitBattle, (*DictionarySOEmpiresBattle::Instance)[empireId]->arraySOUnitBattles);
}

}  // namespace varnokast
