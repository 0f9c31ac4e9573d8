/*
 * Keeps a player's population on the server by listening for units and buildings that come and go,
 * and mirrors it to the owner's resource bar. True counts are held as plain integers, and each
 * change copies them, clamped to a byte, into the synced values whose callback redraws the bar.
 */
#include "game/buildings/economy/player_population.h"

#include "game/battle_ui/hud/resources_ui.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

void PlayerPopulation::SetMaxPopulationQuantity(int quantity) {
  room = quantity;
  // Only the copy is clamped. With a room of 270 the cap reads 255, and losing a building worth 20
  // gives a correct 250; subtracting from the cap would give 235.
  cap.Set(Saturate<uint8_t>(room));
}

void PlayerPopulation::OnCreate() {
  seUnitBattleIdAddedInServer->Subscribe({this, &PlayerPopulation::OnUnitAdded});
  seUnitBattleIdRemovedInServer->Subscribe({this, &PlayerPopulation::OnUnitRemoved});
  seBuildingIdRemovedInServer->Subscribe({this, &PlayerPopulation::OnBuildingRemoved});
}

void PlayerPopulation::CountUnit(uint16_t unitId, int sign) {
  if (!IsServer()) return;
  // Removal reads the cost from the unit too, so its id must still be found in the dictionary when
  // the event is raised.
  const Unit& unit = *(*DictionaryUnitsNetworkSyncronized::Instance)[unitId];
  if (unit.PlayerIdCount() != PlayerIdCount()) return;
  inUse += sign * unit.SoUnitBattle().soUnitCreateCostOwner->populationCost;
  current.Set(Saturate<uint8_t>(inUse));
}

void PlayerPopulation::OnBuildingRemoved(uint16_t buildingId) {
  if (!IsServer()) return;
  const Building& building =
      DictionaryBuildingsNetworkSyncronized::Instance->GetBuildingReferenceFromBuildingId(buildingId);
  // An unfinished building has not added its room yet, so nothing may be taken off for it.
  if (building.PlayerIdCount() != PlayerIdCount() || !building.ConstructionBuildingFinished()) return;
  SetMaxPopulationQuantity(room - building.soBuilding->quantityMaxPopulationAdd);
}

void PlayerPopulation::OnClientStart() {
  if (IsOwner()) StartSequence(CouSetupInitialValuePopulationInUI());
}

Sequence PlayerPopulation::CouSetupInitialValuePopulationInUI() {
  co_await Until([] { return ResourcesUI::FindInstanceInScene() && ResourcesUI::Instance; });
  ShowPopulation();
}

void PlayerPopulation::OnPopulationChanged(uint8_t, uint8_t, bool asServer) {
  if (!asServer) ShowPopulation();
}

void PlayerPopulation::ShowPopulation() const {
  const Ref<ResourcesUI> bar = ResourcesUI::Instance.Cached();
  if (!bar || !canUpdateUIValues || !IsOwner() || !IsLocalPlayer()) return;
  bar->UpdateCurrentPopulationOnUI(current.Get());
  bar->UpdateMaxPopulationOnUI(MaxPopulationQuantityLimited());
}

}  // namespace varnokast
