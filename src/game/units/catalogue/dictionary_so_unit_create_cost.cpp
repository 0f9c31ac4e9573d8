/*
 * Appends one empire's unit costs to the battle's catalogue, where their places serve as the ids
 * for lookup.
 */
#include "game/units/catalogue/dictionary_so_unit_create_cost.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"

namespace varnokast {

void DictionarySOUnitCreateCost::AddSOUnitCreateCostFromSoEmpireId(uint8_t empireId) {
  AppendNumbered(listSOUnitCreateCost, (*DictionarySOEmpiresBattle::Instance)[empireId]->arraySOUnitCreateCost);
}

}  // namespace varnokast
