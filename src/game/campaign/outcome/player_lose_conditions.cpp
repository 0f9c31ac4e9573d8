/*
 * Watches for the ways to lose a stage and reports the first through a shared flag. Each condition
 * gathers its own facts from the moment it is enabled: ids, a reference or a count. The end of the
 * opening conversation arms the flag and starts the condition's CouTestLoseCondition, which waits
 * on those facts and then calls PlayerLose. That clears the flag and raises the lose channel.
 */
#include "game/campaign/outcome/player_lose_conditions.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/campaign/actors/unit_give_control.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {
namespace {

// Armed in OnInitialStageConversationEnds, and cleared both by PlayerLose and by
// BattleWinnerCampaing when it takes a result, a win included.
PerRuntime<bool> canExecutePlayerLose;

// Ownership is decided by comparing PlayerIdCount. While there are no local player objects the
// answer is false, so nothing is counted or kept as his.
bool IsLocalPlayers(const NetworkBehaviourReconnect& owned) {
  const PlayerObjects* local = DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  return local && owned.PlayerIdCount() == local->PlayerIdCount;
}

}  // namespace

bool PlayerLoseCondition::CanExecutePlayerLose() { return *canExecutePlayerLose; }
void PlayerLoseCondition::SetCanExecutePlayerLose(bool value) { *canExecutePlayerLose = value; }

void PlayerLoseCondition::OnEnable() {
  seInitialStageConversationEnds->Subscribe({this, &PlayerLoseCondition::OnInitialStageConversationEnds});
}

void PlayerLoseCondition::OnDisable() { seInitialStageConversationEnds->UnsubscribeAllOf(this); }

// A condition that fires within the same raise must not be undone by the next one to hear it.
void PlayerLoseCondition::OnInitialStageConversationEnds() {
  const Ref<BattleWinnerCampaing> outcome = BattleWinnerCampaing::Instance;
  // Each condition runs this for the same raise. Once TakeResult has cleared its latch, a later
  // listener writes false here instead of arming the flag again. With no BattleWinnerCampaing in
  // play the flag is simply armed.
  SetCanExecutePlayerLose(!outcome || outcome->CanNotifyBattleWinnerState());
  // The test starts even when the flag is false; PlayerLose then returns at its first line.
  StartSequence(CouTestLoseCondition());
}

void PlayerLoseCondition::PlayerLose(const std::string& reason) {
  if (!CanExecutePlayerLose()) return;
  // The reason is written before the event is raised, because the event is what leads to the panel
  // being opened.
  if (PanelBattleLoserCampaing::Instance) PanelBattleLoserCampaing::Instance->SetMessageDefeatRason(reason);
  // Cleared before the event, so that a condition which fires in response to it is already
  // silenced.
  SetCanExecutePlayerLose(false);
  // The test sequence that called PlayerLose is among those stopped, so the call has to stay the
  // last statement of each CouTestLoseCondition.
  StopAllSequences();
  sePlayerLoseCampaingLevel->ExecuteEvent();
}

void PlayerLoseConditionAllUnitsDeath::OnEnable() {
  // An override has to call the base: without its subscription the end of the conversation goes
  // unheard and the test never starts.
  PlayerLoseCondition::OnEnable();
  for (const Ref<UnitGiveControl>& marker : arrayUnitGiveControl)
    marker->OnUnitBattleIdCreated.Add({this, &PlayerLoseConditionAllUnitsDeath::OnUnitCreated});
  seUnitBattleIdRemovedInServer->Subscribe({this, &PlayerLoseConditionAllUnitsDeath::OnUnitBattleIdRemovedInServer});
}

void PlayerLoseConditionAllUnitsDeath::OnDisable() {
  PlayerLoseCondition::OnDisable();
  for (const Ref<UnitGiveControl>& marker : arrayUnitGiveControl) {
    // A marker may be gone by the time the condition is disabled.
    if (marker) marker->OnUnitBattleIdCreated.RemoveAllOf(this);
  }
  seUnitBattleIdRemovedInServer->Unsubscribe({this, &PlayerLoseConditionAllUnitsDeath::OnUnitBattleIdRemovedInServer});
}

// The set starts empty, so the first wait keeps that from reading as a loss. With units 4 and 9
// created, removing 4 leaves {9} and removing 9 empties the set, which loses. Removals of units
// that no marker created find nothing to erase.
Sequence PlayerLoseConditionAllUnitsDeath::CouTestLoseCondition() {
  co_await Until([this] { return !hashSetUnitsToCheckDeath.empty(); });
  co_await Until([this] { return hashSetUnitsToCheckDeath.empty(); });
  PlayerLose(loseMessage.Get());
}

void PlayerLoseConditionHeroDeath::OnEnable() {
  PlayerLoseCondition::OnEnable();
  seUnitBattleIdAddedInServer->Subscribe({this, &PlayerLoseConditionHeroDeath::OnUnitBattleIdAddedInServer});
}

void PlayerLoseConditionHeroDeath::OnDisable() {
  PlayerLoseCondition::OnDisable();
  seUnitBattleIdAddedInServer->Unsubscribe({this, &PlayerLoseConditionHeroDeath::OnUnitBattleIdAddedInServer});
}

// Hears of every unit added, and keeps the first that has the hero's type and belongs to the local
// player. Later heroes are ignored, so they do not replace one that has died.
void PlayerLoseConditionHeroDeath::OnUnitBattleIdAddedInServer(uint16_t unitBattleId) {
  if (!canCheckByHeroCreation) return;
  const Ref<Unit> unit = (*DictionaryUnitsNetworkSyncronized::Instance)[unitBattleId];
  if (!unit || unit->SoUnitTypeId() != soUnitTypeHero->id || !IsLocalPlayers(*unit)) return;
  refUnitHero = unit;
  canCheckByHeroCreation = false;
}

Sequence PlayerLoseConditionHeroDeath::CouTestLoseCondition() {
  // The reference is empty both before a hero is kept and after he is gone, and this test does not
  // tell the two apart. The hero must therefore have been added before the conversation ends.
  co_await Until([this] { return !refUnitHero; });
  PlayerLose("Tu Heroe ha muerto");
}

void PlayerLoseConditionTownCenterDestroyed::OnEnable() {
  PlayerLoseCondition::OnEnable();
  seBuildingIdAddedInServer->Subscribe({this, &PlayerLoseConditionTownCenterDestroyed::OnBuildingIdAddedInServer});
}

void PlayerLoseConditionTownCenterDestroyed::OnDisable() {
  PlayerLoseCondition::OnDisable();
  seBuildingIdAddedInServer->Unsubscribe({this, &PlayerLoseConditionTownCenterDestroyed::OnBuildingIdAddedInServer});
}

void PlayerLoseConditionTownCenterDestroyed::OnBuildingIdAddedInServer(uint16_t buildingBattleId) {
  if (!canCheckByTownCenterCreation) return;
  const Ref<Building> building = (*DictionaryBuildingsNetworkSyncronized::Instance)[buildingBattleId];
  if (!building || building->SoBuildingTypeId() != soBuildingTypeTownCenter->id || !IsLocalPlayers(*building)) return;
  refBuildingTownCenter = building;
  canCheckByTownCenterCreation = false;
}

Sequence PlayerLoseConditionTownCenterDestroyed::CouTestLoseCondition() {
  // The reference is also empty before any town centre exists, so the flag is awaited first. A
  // second town centre does not prevent the loss when the first one falls.
  co_await Until([this] { return !canCheckByTownCenterCreation; });
  co_await Until([this] { return !refBuildingTownCenter; });
  PlayerLose("Tu centro urbano ha sido destruido");
}

void PlayerLoseConditionZeroBuildings::OnEnable() {
  PlayerLoseCondition::OnEnable();
  seBuildingBattleIdAddedInServer->Subscribe({this, &PlayerLoseConditionZeroBuildings::OnBuildingAdded});
  seBuildingBattleIdRemovedInServer->Subscribe({this, &PlayerLoseConditionZeroBuildings::OnBuildingRemoved});
}

void PlayerLoseConditionZeroBuildings::OnDisable() {
  PlayerLoseCondition::OnDisable();
  seBuildingBattleIdAddedInServer->Unsubscribe({this, &PlayerLoseConditionZeroBuildings::OnBuildingAdded});
  seBuildingBattleIdRemovedInServer->Unsubscribe({this, &PlayerLoseConditionZeroBuildings::OnBuildingRemoved});
}

// Serves both additions and removals. The building has to be found in the registry while its
// removal is being announced, since its owner is read from it; otherwise the count stays as it
// was.
void PlayerLoseConditionZeroBuildings::Count(uint16_t buildingBattleId, int change) {
  const Ref<Building> building = (*DictionaryBuildingsNetworkSyncronized::Instance)[buildingBattleId];
  if (building && IsLocalPlayers(*building))
    quantityBuildingsCreated = Wrap<uint16_t>(quantityBuildingsCreated + change);
}

Sequence PlayerLoseConditionZeroBuildings::CouTestLoseCondition() {
  // Counting began when the condition was enabled, so buildings added during the conversation
  // already satisfy this wait.
  co_await Until([this] { return quantityBuildingsCreated != 0; });
  co_await Until([this] { return quantityBuildingsCreated == 0; });
  PlayerLose("Haz perdido todos tus edificios");
}

void PlayerLoseConditionZeroUnits::OnEnable() {
  PlayerLoseCondition::OnEnable();
  seUnitBattleIdAddedInServer->Subscribe({this, &PlayerLoseConditionZeroUnits::OnUnitAdded});
  seUnitBattleIdRemovedInServer->Subscribe({this, &PlayerLoseConditionZeroUnits::OnUnitRemoved});
}

void PlayerLoseConditionZeroUnits::OnDisable() {
  PlayerLoseCondition::OnDisable();
  seUnitBattleIdAddedInServer->Unsubscribe({this, &PlayerLoseConditionZeroUnits::OnUnitAdded});
  seUnitBattleIdRemovedInServer->Unsubscribe({this, &PlayerLoseConditionZeroUnits::OnUnitRemoved});
}

// Counts the local player's units of every type, however they were created, whereas
// PlayerLoseConditionAllUnitsDeath follows only the ids its markers report.
void PlayerLoseConditionZeroUnits::Count(uint16_t unitBattleId, int change) {
  const Ref<Unit> unit = (*DictionaryUnitsNetworkSyncronized::Instance)[unitBattleId];
  if (unit && IsLocalPlayers(*unit)) quantityUnitsCreated = Wrap<uint16_t>(quantityUnitsCreated + change);
}

Sequence PlayerLoseConditionZeroUnits::CouTestLoseCondition() {
  // One unit added makes the count 1 and ends this wait; its removal brings it back to 0 and ends
  // the next.
  co_await Until([this] { return quantityUnitsCreated != 0; });
  co_await Until([this] { return quantityUnitsCreated == 0; });
  PlayerLose("Haz perdido todas tus unidades");
}

}  // namespace varnokast
