/*
 * Counts one seat's buildings and units from the battle ids that the server's registry channels
 * announce. A handler turns the id into an entry of its seat; the four counters by type then check
 * the type, step their count and raise the thresholds that equal it. Those counts carry on when a
 * component is disabled and enabled again, without what happened in between.
 * PlayerReachQuantityUnits works otherwise: it takes its number from the registry on enabling and
 * follows it up and down, whatever the units' types.
 */
#include "game/campaign/triggers/player_counters.h"

#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "platform/net/network_server.h"

namespace varnokast {
namespace {

/// An empty list matches every type.
template <class Type>
bool TypeMatches(const std::vector<Ref<Type>>& types, uint8_t id) {
  // The comparison is by type id, which is what the handlers have at hand. Each listed reference
  // must be set, as it is followed without a check.
  return types.empty() || std::ranges::any_of(types, [id](const Ref<Type>& type) { return type->id == id; });
}

/// What goes as the battle closes was not destroyed in it.
bool Counts() { return NetworkServer::Current().IsServing(); }

// Null unless the server is serving, the registry finds the id and the unit belongs to the seat,
// so a single null check in the caller covers all three.
Ref<Unit> SeatUnit(uint16_t unitBattleId, PlayerIdCountOwnerAction seat) {
  if (!Counts()) return {};
  Ref<Unit> unit = (*DictionaryUnitsNetworkSyncronized::Instance)[unitBattleId];
  if (!unit || unit->PlayerIdCount() != ToUnderlying(seat)) return {};
  return unit;
}

Ref<Building> SeatBuilding(uint16_t buildingBattleId, PlayerIdCountOwnerAction seat) {
  // Asked before the registry is touched, so its instance is not followed once serving has
  // stopped.
  if (!Counts()) return {};
  Ref<Building> building = (*DictionaryBuildingsNetworkSyncronized::Instance)[buildingBattleId];
  if (!building || building->PlayerIdCount() != ToUnderlying(seat)) return {};
  return building;
}

}  // namespace

namespace {

/// The count as an objective shows it, which stops at the last threshold that it counts towards.
template <class Thresholds, class Goal>
void ReportProgress(const Ref<ScriptableValueInt>& progress, int count, const Thresholds& thresholds, Goal goal) {
  if (!progress) return;
  int last = 0;
  // Takes the greatest goal, so the order of the thresholds does not matter: with goals of 5, 10
  // and 3 a count of 12 is shown as 10. With no thresholds the progress stays at 0.
  for (const auto& threshold : thresholds) last = std::max<int>(last, threshold.*goal);
  progress->SetValue(std::min(count, last));
}

}  // namespace

void PlayerCountSOBuildingCreated::OnEnable() {
  seBuildingIdAddedInServer->Subscribe({this, &PlayerCountSOBuildingCreated::OnBuildingIdAddedInServer});
  // Publishes the count before the first arrival, so the shared value does not keep what something
  // else left in it.
  ReportProgress(svProgress, actualQuantityBuildingBuilded, arrayThresholdNotifies,
                 &ThresholdNotify::quantityBuildingsCreatedToNotify);
}

void PlayerCountSOBuildingCreated::OnDisable() {
  seBuildingIdAddedInServer->Unsubscribe({this, &PlayerCountSOBuildingCreated::OnBuildingIdAddedInServer});
}

void PlayerCountSOBuildingCreated::OnBuildingIdAddedInServer(uint16_t buildingBattleId) {
  const Ref<Building> building = SeatBuilding(buildingBattleId, playerIdCountOwnerAction);
  if (!building || !TypeMatches(arraySoBuildingType, building->SoBuildingTypeId())) return;
  ++actualQuantityBuildingBuilded;
  ReportProgress(svProgress, actualQuantityBuildingBuilded, arrayThresholdNotifies,
                 &ThresholdNotify::quantityBuildingsCreatedToNotify);
  for (const ThresholdNotify& threshold : arrayThresholdNotifies) {
    // Equality makes a threshold fire at the step that reaches it: with thresholds of 2 and 5, the
    // fourth building raises nothing. Thresholds with the same number all fire, in list order.
    if (threshold.quantityBuildingsCreatedToNotify == actualQuantityBuildingBuilded)
      threshold.OnThresholdReached.Raise();
  }
}

void PlayerCountSOBuildingDestroyed::OnEnable() {
  seBuildingIdRemovedInServer->Subscribe({this, &PlayerCountSOBuildingDestroyed::OnBuildingIdRemovedInServer});
}

void PlayerCountSOBuildingDestroyed::OnDisable() {
  seBuildingIdRemovedInServer->Unsubscribe({this, &PlayerCountSOBuildingDestroyed::OnBuildingIdRemovedInServer});
}

// The id is looked up while the removal is being announced, so the registry must still find the
// entry at that moment; otherwise the removal is not counted.
void PlayerCountSOBuildingDestroyed::OnBuildingIdRemovedInServer(uint16_t buildingBattleId) {
  const Ref<Building> building = SeatBuilding(buildingBattleId, playerIdCountOwnerAction);
  if (!building || !TypeMatches(arraySoBuildingTypes, building->SoBuildingTypeId())) return;
  ++actualQuantityBuildingDestroyed;
  for (const ThresholdNotify& threshold : arrayThresholdNotifies) {
    if (threshold.quantityBuildingsDestroyedToNotify == actualQuantityBuildingDestroyed)
      threshold.OnThresholdReached.Raise();
  }
}

void PlayerCountSOUnitBattleCreated::OnEnable() {
  seUnitBattleIdAddedInServer->Subscribe({this, &PlayerCountSOUnitBattleCreated::OnUnitBattleIdAddedInServer});
  ReportProgress(svProgress, actualQuantityUnitBattleCreated, arrayThresholdNotifies,
                 &ThresholdNotify::quantityUnitsBattleCreatedToNotify);
}

void PlayerCountSOUnitBattleCreated::OnDisable() {
  seUnitBattleIdAddedInServer->Unsubscribe({this, &PlayerCountSOUnitBattleCreated::OnUnitBattleIdAddedInServer});
}

void PlayerCountSOUnitBattleCreated::OnUnitBattleIdAddedInServer(uint16_t unitBattleId) {
  const Ref<Unit> unit = SeatUnit(unitBattleId, playerIdCountOwnerAction);
  if (!unit || !TypeMatches(arraySoUnitTypeToCount, unit->SoUnitTypeId())) return;
  ++actualQuantityUnitBattleCreated;
  ReportProgress(svProgress, actualQuantityUnitBattleCreated, arrayThresholdNotifies,
                 &ThresholdNotify::quantityUnitsBattleCreatedToNotify);
  for (ThresholdNotify& threshold : arrayThresholdNotifies) {
    // The uint8_t count returns to 0 after 255 and can reach the same number again; the mark keeps
    // the threshold from firing a second time.
    if (!threshold.executed && threshold.quantityUnitsBattleCreatedToNotify == actualQuantityUnitBattleCreated) {
      // Marked before the event is raised, so a listener that leads back here finds the threshold
      // already spent.
      threshold.executed = true;
      threshold.OnThresholdReached.Raise();
    }
  }
}

void PlayerCountSOUnitBattleDestroyed::OnEnable() {
  // The handler is named after arrivals, but it is bound to the removal channel, so what it counts
  // is units going.
  seUnitBattleIdRemovedInServer->Subscribe({this, &PlayerCountSOUnitBattleDestroyed::OnUnitBattleIdAddedInServer});
}

void PlayerCountSOUnitBattleDestroyed::OnDisable() {
  seUnitBattleIdRemovedInServer->Unsubscribe({this, &PlayerCountSOUnitBattleDestroyed::OnUnitBattleIdAddedInServer});
}

void PlayerCountSOUnitBattleDestroyed::OnUnitBattleIdAddedInServer(uint16_t unitBattleId) {
  const Ref<Unit> unit = SeatUnit(unitBattleId, playerIdCountOwnerAction);
  if (!unit || !TypeMatches(arraySoUnitTypeToCount, unit->SoUnitTypeId())) return;
  ++actualQuantityUnitBattleDestroyed;
  for (const ThresholdNotify& threshold : arrayThresholdNotifies) {
    if (threshold.quantityUnitsBattleDestoyedToNotify == actualQuantityUnitBattleDestroyed)
      threshold.OnThresholdReached.Raise();
  }
}

void PlayerReachQuantityUnits::OnEnable() {
  // Starts from what the seat already has, so units that came or went while this was disabled are
  // taken into account. The number is not compared here: a seat that already has the required
  // quantity raises nothing until a later change brings it there.
  if (DictionaryUnitsNetworkSyncronized::Instance)
    quantityUnitsCreated =
        DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(ToUnderlying(playerIdCountOwnerAction));
  seUnitBattleIdAddedInServer->Subscribe({this, &PlayerReachQuantityUnits::OnUnitBattleIdAddedInServer});
  seUnitBattleIdRemovedInServer->Subscribe({this, &PlayerReachQuantityUnits::OnUnitBattleIdRemovedInServer});
}

void PlayerReachQuantityUnits::OnDisable() {
  seUnitBattleIdAddedInServer->Unsubscribe({this, &PlayerReachQuantityUnits::OnUnitBattleIdAddedInServer});
  seUnitBattleIdRemovedInServer->Unsubscribe({this, &PlayerReachQuantityUnits::OnUnitBattleIdRemovedInServer});
}

void PlayerReachQuantityUnits::Count(uint16_t unitBattleId, int change) {
  if (!SeatUnit(unitBattleId, playerIdCountOwnerAction)) return;
  quantityUnitsCreated = Wrap<uint16_t>(quantityUnitsCreated + change);
  // With 3 required, going from 2 to 3 and from 4 to 3 both raise the event, while going from 3 to
  // 4 does not.
  if (quantityUnitsCreated != quantityUnitsRequiredToNotify) return;
  OnQuantityUnitsReached.Raise();
  // Comes after the event, so the listeners are told while the object is still active.
  if (!repeat) GetObject().SetActive(false);
}

}  // namespace varnokast
