#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_event.h"
#include "platform/net/synced_map.h"

namespace varnokast {

/// How many living units a player has of each cost, for the costs that have a limit.
class PlayerUnitCreationQuantity : public NetworkBehaviourReconnect {
 public:
  Ref<ScriptableEventUshort> seUnitBattleIdAddedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  /// Raised on the player's own phone.
  Event<> OnDictionaryUnitReachQuantityLimitUpdatedClient;

  uint8_t GetQuantityCreatedOfUnitCreateCostFromId(uint8_t costId) const;
  bool GetIfUnitCreateCostIdCanBeCreated(uint8_t costId) const;

 private:
  void OnServerStart() override;
  void OnServerStop() override;
  void OnUnitAdded(uint16_t unitId) { Count(unitId, 1); }
  void OnUnitRemoved(uint16_t unitId) { Count(unitId, -1); }
  void Count(uint16_t unitId, int change);
  void OnQuantityChanged(SyncChange change, uint8_t costId, uint8_t quantity, bool asServer);

  SyncedMap<uint8_t, uint8_t> syncDictionarySOUnitCreateCostId_quantityCreated{
      this, &PlayerUnitCreationQuantity::OnQuantityChanged};

  AUTHORED(PlayerUnitCreationQuantity, NetworkBehaviourReconnect,
           (seUnitBattleIdAddedInServer, seUnitBattleIdRemovedInServer))
};

}  // namespace varnokast
