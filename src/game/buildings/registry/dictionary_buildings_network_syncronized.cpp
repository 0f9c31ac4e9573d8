/*
 * Gives the id registry its building entry points: each add or remove passes the base the channel
 * to announce it on, the server's or the client's. On the server the registry returns the id,
 * while a client hands in the id that it was given. The lookups and lists then read the same
 * entries.
 */
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"

#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/entity/building.h"

namespace varnokast {

uint16_t DictionaryBuildingsNetworkSyncronized::AddBuildingInServer(Building& building) {
  return AddInServer(building, seBuildingIdAddedInServer);
}

void DictionaryBuildingsNetworkSyncronized::RemoveBuildingIdInServer(uint16_t id) {
  Remove(id, seBuildingIdRemovedInServer);
}

void DictionaryBuildingsNetworkSyncronized::AddBuildingIdInClient(uint16_t id, Building& building) {
  Add(id, building, seBuildingIdAddedInClient);
}

void DictionaryBuildingsNetworkSyncronized::RemoveBuildingIdInClient(uint16_t id) {
  Remove(id, seBuildingIdRemovedInClient);
}

std::vector<Ref<Building>> DictionaryBuildingsNetworkSyncronized::GetAllBuildingsOfPlayerIdLogin(
    std::string_view playerIdLogin) const {
  return EntriesOfPlayerIdLogin(playerIdLogin);
}

// Dereferences the entry without a check of its own, so use it only for an id that is known to be
// registered.
Building& DictionaryBuildingsNetworkSyncronized::GetBuildingReferenceFromBuildingId(uint16_t id) const {
  return *(*this)[id];
}

SOBuilding& DictionaryBuildingsNetworkSyncronized::GetSOBuildingFromBuildingId(uint16_t id) const {
  return *(*this)[id]->soBuilding;
}

// The ids are copied out, so the caller may add or remove buildings while it walks the list.
std::vector<uint16_t> DictionaryBuildingsNetworkSyncronized::GetListAllBuildingOwnerBattleId() const {
  std::vector<uint16_t> ids;
  for (const auto& [id, building] : AllBuildings()) {
    if (building->IsLocalPlayer()) ids.push_back(id);
  }
  return ids;
}

}  // namespace varnokast
