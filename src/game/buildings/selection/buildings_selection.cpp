/*
 * Keeps the ordered list of selected building ids and tells the buildings and listeners of each
 * change. Ids are stored rather than references, and each use looks them up in the buildings
 * dictionary. Every removal goes through DeselectBuilding, whether it comes from the player, from
 * a building that leaves the battle or from the channel that clears all. Orders go to whatever the
 * list still resolves to.
 */
#include "game/buildings/selection/buildings_selection.h"

#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"

namespace varnokast {
namespace {

// Empty for an id that is not registered, which callers must check unless the id has just come
// from the registry.
Ref<Building> RegisteredBuilding(uint16_t id) { return (*DictionaryBuildingsNetworkSyncronized::Instance)[id]; }

}  // namespace

void BuildingsSelection::OnEnable() {
  // Both removal channels are needed, because a phone that hosts the battle raises only the
  // server's.
  seBuildingIdRemovedInClient->Subscribe({this, &BuildingsSelection::DeselectBuilding});
  seBuildingIdRemovedInServer->Subscribe({this, &BuildingsSelection::DeselectBuilding});
  seBuildingsSelectionDeselectAllBuildings->Subscribe({this, &BuildingsSelection::DeselectAllBuildings});
}

void BuildingsSelection::OnDisable() {
  seBuildingIdRemovedInClient->Unsubscribe({this, &BuildingsSelection::DeselectBuilding});
  seBuildingIdRemovedInServer->Unsubscribe({this, &BuildingsSelection::DeselectBuilding});
  seBuildingsSelectionDeselectAllBuildings->UnsubscribeAllOf(this);
}

bool BuildingsSelection::AddSelectableBuilding(uint16_t buildingBattleId) {
  const Ref<Building> building = RegisteredBuilding(buildingBattleId);
  if (!building || std::ranges::count(listSelectedBuildingBattleId, buildingBattleId) > 0) return false;
  // The first building sets the kind for the whole selection. The value is left stale when the
  // selection empties, since the next first building overwrites it.
  if (!ThereIsAnyBuildingSelected()) buildingTypeId = building->soBuilding->Id;
  if (building->soBuilding->Id != buildingTypeId) return false;

  // Listed before the event is raised, so listeners already find it in the selection.
  listSelectedBuildingBattleId.push_back(buildingBattleId);
  building->Select();
  OnBuildingBattleIdSelected.Raise(buildingBattleId);
  return true;
}

void BuildingsSelection::DeselectBuilding(uint16_t buildingBattleId) {
  // Stops here for an id that was not selected, so removal channels may report any building and no
  // false event is raised.
  if (std::erase(listSelectedBuildingBattleId, buildingBattleId) == 0) return;
  // On removal the channel is raised while the building can still be looked up, so it can still be
  // told.
  if (const Ref<Building> building = RegisteredBuilding(buildingBattleId)) building->Deselect();
  OnBuildingBattleIdDeselected.Raise(buildingBattleId);
}

void BuildingsSelection::DeselectAllBuildings() {
  // Walks a copy, because DeselectBuilding erases from the list and would invalidate the loop's
  // iterators.
  for (const uint16_t id : std::vector(listSelectedBuildingBattleId)) DeselectBuilding(id);
}

void BuildingsSelection::SelectAllBuildingsOfType(const Building& building) {
  for (const uint16_t id : DictionaryBuildingsNetworkSyncronized::Instance->GetListAllBuildingOwnerBattleId()) {
    const Building& other = *RegisteredBuilding(id);
    if (other.ConstructionBuildingFinished() && other.soBuilding->Id == building.soBuilding->Id &&
        other.PlayerIdCount() == building.PlayerIdCount()) {
      // Refuses what is already selected, and refuses all of them while buildings of another kind
      // are selected.
      AddSelectableBuilding(id);
    }
  }
}

std::vector<Ref<Building>> BuildingsSelection::SelectedBuildings() const {
  std::vector<Ref<Building>> buildings;
  for (const uint16_t id : listSelectedBuildingBattleId) {
    // Skips ids that no longer resolve, so the result can be shorter than the list of ids.
    if (Ref<Building> building = RegisteredBuilding(id)) buildings.push_back(std::move(building));
  }
  return buildings;
}

void BuildingsSelection::SetPositionToAction(Vec3 positionOnGround) {
  for (const Ref<Building>& building : SelectedBuildings()) building->RpcSetPositionToAction(positionOnGround);
}

void BuildingsSelection::SetPositionToActionLocally(Vec3 positionOnGround) {
  for (const Ref<Building>& building : SelectedBuildings()) building->SetPositionToAction(positionOnGround);
}

}  // namespace varnokast
