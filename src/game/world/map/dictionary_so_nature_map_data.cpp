/*
 * Joins the authored map lists into one and gives each map its index there as its id, so a lookup
 * is a plain array access. The random draws read the id from the map itself, so they depend on the
 * numbering having run first.
 */
#include "game/world/map/dictionary_so_nature_map_data.h"

namespace varnokast {

void DictionarySoNatureMapData::SetupSoNatureMapDataIds() {
  for (const Maps* maps : {&arraySoNatureMapFor2Players, &arraySoNatureMapFor3Players, &arraySoNatureMapFor4Players,
                           &arraySoNatureMapTesting, &arraySoNatureMapBattleRoyal}) {
    for (const Ref<SONatureMapData>& map : *maps) {
      // The id is taken before the push: after three maps for two players, the first map for three
      // players gets 3.
      map->id = static_cast<uint16_t>(listSoNatureMapData.size());
      listSoNatureMapData.push_back(map);
    }
  }
}

Ref<SONatureMapData> DictionarySoNatureMapData::GetSoNatureMapFromId(uint16_t id) const {
  return id < listSoNatureMapData.size() ? listSoNatureMapData[id] : nullptr;
}

uint16_t DictionarySoNatureMapData::RandomIdOf(const Maps& maps) {
  return maps.at(Rng().Range(0, static_cast<int>(maps.size())))->id;
}

}  // namespace varnokast
