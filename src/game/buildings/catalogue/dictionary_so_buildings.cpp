#include "game/buildings/catalogue/dictionary_so_buildings.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"

namespace varnokast {

void DictionarySOBuildings::AddSOBuildingFromSoEmpireId(uint8_t empireId) {
  for (const Ref<SOBuilding>& building : (*DictionarySOEmpiresBattle::Instance)[empireId]->arraySOBuildings) {
    building->Id = Wrap<uint8_t>(listSOBuilding.size());
    listSOBuilding.push_back(building);
  }
}

}  // namespace varnokast
