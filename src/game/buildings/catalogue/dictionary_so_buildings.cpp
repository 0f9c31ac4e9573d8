/*
 * Appends the buildings of one empire, looked up by its id, to the battle's running list.
 */
#include "game/buildings/catalogue/dictionary_so_buildings.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"

namespace varnokast {

void DictionarySOBuildings::AddSOBuildingFromSoEmpireId(uint8_t empireId) {
  AppendNumbered(listSOBuilding, (*DictionarySOEmpiresBattle::Instance)[empireId]->arraySOBuildings);
}

}  // namespace varnokast
