#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"

#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/entity/building.h"

namespace varnokast {

uint16_t DictionaryBuildingsNetworkSyncronized::AddBuildingInServer(Building& building) {
  const uint16_t id = actualIndexBuildingId++;
  Add(id, building, seBuildingIdAddedInServer);
  return id;
}

void DictionaryBuildingsNetworkSyncronized::Add(uint16_t id, Building& building,
                                                const Ref<ScriptableEventUshort>& channel) {
  dictionaryBuildingId_Building[id] = building;
  if (channel) channel->ExecuteEvent(id);
}

void DictionaryBuildingsNetworkSyncronized::Remove(uint16_t id, const Ref<ScriptableEventUshort>& channel) {
  if (!dictionaryBuildingId_Building.contains(id)) return;
  // A listener's failure must not leave a dead building registered.
  if (channel) Guarded("a listener", this, [&] { channel->ExecuteEvent(id); });
  dictionaryBuildingId_Building.erase(id);
}

Ref<Building> DictionaryBuildingsNetworkSyncronized::operator[](uint16_t id) const {
  const Ref<Building>* building = dictionaryBuildingId_Building.Find(id);
  return building ? *building : nullptr;
}

Building& DictionaryBuildingsNetworkSyncronized::GetBuildingReferenceFromBuildingId(uint16_t id) const {
  return *(*this)[id];
}

SOBuilding& DictionaryBuildingsNetworkSyncronized::GetSOBuildingFromBuildingId(uint16_t id) const {
  return *(*this)[id]->soBuilding;
}

std::vector<uint16_t> DictionaryBuildingsNetworkSyncronized::GetListAllBuildingOwnerBattleId() const {
  std::vector<uint16_t> ids;
  for (const auto& [id, building] : dictionaryBuildingId_Building) {
    if (building->IsLocalPlayer()) ids.push_back(id);
  }
  return ids;
}

std::vector<Ref<Building>> DictionaryBuildingsNetworkSyncronized::GetAllBuildingsOfPlayerIdLogin(
    std::string_view playerIdLogin) const {
  std::vector<Ref<Building>> buildings;
  for (const auto& [id, building] : dictionaryBuildingId_Building) {
    if (building->PlayerIdLogin() == playerIdLogin) buildings.push_back(building);
  }
  return buildings;
}

}  // namespace varnokast
