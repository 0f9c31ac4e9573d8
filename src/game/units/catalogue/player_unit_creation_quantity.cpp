/*
 * Keeps a synced count of a player's units for each cost and checks it against the cost's limit.
 * The server's added and removed events both lead to Count, which changes the map; its change
 * callback then tells the owner's client.
 */
#include "game/units/catalogue/player_unit_creation_quantity.h"

#include "game/units/catalogue/dictionary_so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

uint8_t PlayerUnitCreationQuantity::GetQuantityCreatedOfUnitCreateCostFromId(uint8_t costId) const {
  const uint8_t* quantity = syncDictionarySOUnitCreateCostId_quantityCreated.Get().Find(costId);
  return quantity ? *quantity : 0;
}

bool PlayerUnitCreationQuantity::GetIfUnitCreateCostIdCanBeCreated(uint8_t costId) const {
  // A limit of 0 means no limit. With a limit of 5, a count of 4 still allows one more and a count
  // of 5 does not. The id has to be in the catalogue.
  const uint8_t limit = (*DictionarySOUnitCreateCost::Instance)[costId]->quantityUnitsRestriction;
  return limit == 0 || GetQuantityCreatedOfUnitCreateCostFromId(costId) < limit;
}

void PlayerUnitCreationQuantity::OnServerStart() {
  seUnitBattleIdAddedInServer->Subscribe({this, &PlayerUnitCreationQuantity::OnUnitAdded});
  seUnitBattleIdRemovedInServer->Subscribe({this, &PlayerUnitCreationQuantity::OnUnitRemoved});
}

void PlayerUnitCreationQuantity::OnServerStop() {
  seUnitBattleIdAddedInServer->Unsubscribe({this, &PlayerUnitCreationQuantity::OnUnitAdded});
  seUnitBattleIdRemovedInServer->Unsubscribe({this, &PlayerUnitCreationQuantity::OnUnitRemoved});
}

void PlayerUnitCreationQuantity::Count(uint16_t unitId, int change) {
  // The unit is looked up by id on removal too, so it must still be registered when that event is
  // raised.
  const Unit& unit = *(*DictionaryUnitsNetworkSyncronized::Instance)[unitId];
  if (unit.PlayerIdCount() != PlayerIdCount()) return;
  const uint8_t costId = unit.SoUnitBattle().soUnitCreateCostOwner->Id;
  syncDictionarySOUnitCreateCostId_quantityCreated.Set(
      costId, Wrap<uint8_t>(GetQuantityCreatedOfUnitCreateCostFromId(costId) + change));
}

void PlayerUnitCreationQuantity::OnQuantityChanged(SyncChange, uint8_t, uint8_t, bool asServer) {
  if (!asServer && IsOwner()) OnDictionaryUnitReachQuantityLimitUpdatedClient.Raise();
}

}  // namespace varnokast
