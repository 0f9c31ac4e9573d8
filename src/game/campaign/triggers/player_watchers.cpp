/*
 * Connects one player's stocks, research, selection and unit positions with the events a campaign
 * stage is built from. The watchers subscribe to a source, filter what it reports by seat, type or
 * amount, and pass on what is left through scene events or event channels. Two components work the
 * other way and, when told, give resources or research technologies. Sources that may not exist
 * when a component is created are waited for in a sequence, and the reference kept then is what
 * OnDisable later unsubscribes from.
 */
#include "game/campaign/triggers/player_watchers.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_collider_units.h"
#include "platform/net/network_server.h"
#include "platform/scene/scenes.h"

namespace varnokast {
namespace {

// The handlers that ask this do nothing on a machine where no server is started.
bool OnServer() { return NetworkServer::Current().IsStarted(); }

// The enum's underlying value is the seat number itself, the same number that units report as
// PlayerIdCount().
const PlayerObjects& SeatPlayer(PlayerIdCountOwnerAction seat) {
  return DictionaryConnectionPlayers::Instance->PlayerInSeat(ToUnderlying(seat));
}

/// Shared by every sphere, and used only within one call.
PerRuntime<std::array<Collider*, 10>> arrayCollisionCache;

}  // namespace

// Progress is reported once before any subscription, so an objective starts from the amounts held
// here and not from what its value asset last contained. The loop then looks again each frame
// until the local player and his resources both exist.
Sequence PlayerCountResourcesCollected::CouSubscribe() {
  ReportProgress();
  while (true) {
    const PlayerObjects* local =
        DictionaryConnectionPlayers::Instance ? DictionaryConnectionPlayers::Instance->LocalPlayerObjects() : nullptr;
    if (local && local->RefPlayerResources) {
      refPlayerObjects = local->RefPlayerResources;
      break;
    }
    co_await NextFrame();
  }
  refPlayerObjects->OnFoodQuantityCollected.Add({this, &PlayerCountResourcesCollected::OnFoodQuantityCollected});
  refPlayerObjects->OnWoodQuantityCollected.Add({this, &PlayerCountResourcesCollected::OnWoodQuantityCollected});
  refPlayerObjects->OnGoldQuantityCollected.Add({this, &PlayerCountResourcesCollected::OnGoldQuantityCollected});
}

void PlayerCountResourcesCollected::OnDisable() {
  // Switched off before the loop found the resources, there is nothing to unsubscribe from.
  if (!refPlayerObjects) return;
  refPlayerObjects->OnFoodQuantityCollected.RemoveAllOf(this);
  refPlayerObjects->OnWoodQuantityCollected.RemoveAllOf(this);
  refPlayerObjects->OnGoldQuantityCollected.RemoveAllOf(this);
}

// Stores the newly reported amount over the old one, then tests each threshold against all three
// amounts. The listed resource types act as a filter: if no listed type satisfies kind, the report
// is dropped and that amount stays as it was, so a threshold above it is not reached.
void PlayerCountResourcesCollected::Collected(int16_t quantity, bool (*kind)(NatureResourceType), int16_t& stored) {
  if (!OnServer()) return;
  for (const NatureResourceType type : arrayNatureResourceType) {
    if (!kind(type)) continue;
    stored = quantity;
    // What the objectives show is up to date before a threshold moves the stage on.
    ReportProgress();
    for (ThresholdNotify& threshold : arrayThresholdNotifies) {
      // All three amounts must be reached together, and a goal of 0 is met from the start. With
      // goals of 100 gold, 0 wood and 50 food, holding 120 gold and 40 food is passed over, while
      // 120 and 60 fires.
      if (threshold.notified || actualQuantityGoldCollected < threshold.thresholdGoldCollectedToNotify ||
          actualQuantityWoodCollected < threshold.thresholdWoodCollectedToNotify ||
          actualQuantityFoodCollected < threshold.thresholdFoodCollectedToNotify)
        continue;
      threshold.notified = true;  // first, as what it sets off may add resources again
      threshold.OnThresholdReached.Raise();
    }
  }
}

// Caps each amount at the highest goal set for it among the thresholds. With gold goals of 100 and
// 250, a stock of 180 shows 180 and a stock of 400 shows 250. Without thresholds the cap is 0, so
// 0 is shown.
void PlayerCountResourcesCollected::ReportProgress() const {
  const auto report = [&](const Ref<ScriptableValueInt>& progress, int16_t amount, int16_t ThresholdNotify::* goal) {
    if (!progress) return;
    int last = 0;
    for (const ThresholdNotify& threshold : arrayThresholdNotifies) last = std::max<int>(last, threshold.*goal);
    progress->SetValue(std::min<int>(amount, last));
  };
  report(svGoldProgress, actualQuantityGoldCollected, &ThresholdNotify::thresholdGoldCollectedToNotify);
  report(svWoodProgress, actualQuantityWoodCollected, &ThresholdNotify::thresholdWoodCollectedToNotify);
  report(svFoodProgress, actualQuantityFoodCollected, &ThresholdNotify::thresholdFoodCollectedToNotify);
}

void PlayerAddResources::OnEnable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeEventsThatGiveResourcesToPlayer)
    channel->Subscribe({this, &PlayerAddResources::OnAddResourceToPlayers});
}

void PlayerAddResources::OnDisable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeEventsThatGiveResourcesToPlayer)
    channel->UnsubscribeAllOf(this);
}

// Several entries may share a step, and all of them are given on the same event. With entries for
// steps 0, 0 and 1 in progressive mode, the first event gives the first two, the second event
// gives the last, and the third gives nothing.
void PlayerAddResources::OnAddResourceToPlayers() {
  if (!OnServer()) return;
  PlayerResources& resources = *DictionaryConnectionPlayers::Instance->LocalPlayerObjects()->RefPlayerResources;
  for (const ThresholdGiveResourcesToPlayer& threshold : arrayThresholdGiveResourcesToPlayers) {
    if (threshold.indexThresholdToGiveResourcesToPlayer != actualIndexToAddResourcesToPlayer) continue;
    resources.AddResourcesQuantity(
        {threshold.quantityGiveWood, threshold.quantityGiveGold, threshold.quantityGiveFood});
  }
  // Advanced only after the loop, or entries of the next step further down the list would be given
  // on this event too. The step also advances when no entry matched it.
  if (progressive) ++actualIndexToAddResourcesToPlayer;
}

// Waits for the battle to start before looking up the seat, and keeps the dictionary found so that
// OnDisable unsubscribes from the same one.
Sequence PlayerResearchedAnyTechnology::CouSubscribe() {
  co_await Until([] { return WaitingStartGame::BattleHasStarted(); });
  refDictionaryTechnologiesPlayer = SeatPlayer(playerIdCountOwnerAction).RefDictionaryTechnologiesPlayer;
  refDictionaryTechnologiesPlayer->SuscribeToAnyTechnologyResearched({this, &PlayerResearchedAnyTechnology::Researched},
                                                                     false);
}

void PlayerResearchedAnyTechnology::OnDisable() {
  // Still null when the component is switched off before the battle has started.
  if (refDictionaryTechnologiesPlayer)
    refDictionaryTechnologiesPlayer->UnsuscribeToAnyTechnologyResearched(
        {this, &PlayerResearchedAnyTechnology::Researched});
}

void PlayerResearchedAnyTechnology::Researched() {
  if (OnServer()) OnAnyTechnologyResearched.Raise();
}

void PlayerResearchTechnology::OnEnable() {
  if (seStartCampaingStage) seStartCampaingStage->Subscribe({this, &PlayerResearchTechnology::ResearchTechnology});
}

void PlayerResearchTechnology::OnDisable() {
  if (seStartCampaingStage) seStartCampaingStage->UnsubscribeAllOf(this);
}

// Looks up the seat on each call and sends one call per listed technology, so an empty list does
// nothing.
void PlayerResearchTechnology::ResearchTechnology() {
  DictionaryTechnologiesPlayer& technologies = *SeatPlayer(playerIdCountOwnerAction).RefDictionaryTechnologiesPlayer;
  for (const Ref<SOTechnology>& technology : arraySOTechnologiesToResearch)
    technologies.RpcSetTechnologyResearched(technology->Id);
}

void PlayerSelectBuildingType::OnEnable() {
  BuildingsSelection::Instance->OnBuildingBattleIdSelected.Add(
      {this, &PlayerSelectBuildingType::OnBuildingBattleIdSelected});
}

void PlayerSelectBuildingType::OnDisable() {
  // The selection may already be gone when a scene is torn down, so its existence is checked
  // before it is touched.
  if (BuildingsSelection::SingletonExist()) BuildingsSelection::Instance->OnBuildingBattleIdSelected.RemoveAllOf(this);
}

// Turns the selected id into a building through the registry and ignores an id that has none. The
// type to compare with must be set. There is no server check, so the channels are raised on
// whichever machine made the selection.
void PlayerSelectBuildingType::OnBuildingBattleIdSelected(uint16_t buildingBattleId) {
  const Ref<Building> building = (*DictionaryBuildingsNetworkSyncronized::Instance)[buildingBattleId];
  if (!building || building->SoBuildingTypeId() != soBuildingTypeCheck->id) return;
  for (const Ref<ScriptableEventEmpty>& channel : seArrayBuildingTypeSelected) channel->ExecuteEvent();
}

// Looks first for the tagged holder, even an inactive one, and falls back on the published
// instance. If neither gives a registry, OnUpdate does nothing.
void PlayerUnitCollisionWithSphere::OnCreate() {
  if (const Ref<SceneObject> holder = FindByTag("DictionarysColliders", Search::WithInactive))
    refDictionaryColliderUnits = holder->GetComponent<DictionaryColliderUnits>();
  if (!refDictionaryColliderUnits) refDictionaryColliderUnits = DictionaryColliderUnits::Instance.Find();
}

void PlayerUnitCollisionWithSphere::OnUpdate() {
  if (!OnServer() || !refDictionaryColliderUnits) return;
  // The shared array has room for ten colliders, so no more than ten are examined in a frame. A
  // mask that lets in other objects uses up places that units could have taken.
  const std::span<Collider*> found = OverlapSphere(Position(), sphereRadius, layerMaskCollision, *arrayCollisionCache);
  for (const Collider* collider : found) {
    const Unit* unit = refDictionaryColliderUnits->GetComponent(collider);
    // A collider that belongs to no registered unit gives null here and is passed over.
    if (!unit || unit->PlayerIdCount() != ToUnderlying(playerIdCountOwnerAction)) continue;
    if (!arraySoUnitType.empty() && std::ranges::none_of(arraySoUnitType, [unit](const Ref<SOUnitType>& type) {
          return type->id == unit->SoUnitTypeId();
        }))
      continue;
    for (const Ref<ScriptableEventEmpty>& channel : arraySeNotifyCollision) channel->ExecuteEvent();
    OnNotifyCollision.Raise();
    // Comes after the notifications, so listeners run while this object is still active. Together
    // with the return it keeps a second matching unit found in the same frame from telling again.
    // Activating the object again makes it watch anew.
    GetObject().SetActive(false);
    return;
  }
}

}  // namespace varnokast
