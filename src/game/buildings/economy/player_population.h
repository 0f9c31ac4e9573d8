#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_event.h"
#include "platform/net/synced.h"

namespace varnokast {

/// A player's population in use and its cap, which only the server and that player know.
class PlayerPopulation : public NetworkBehaviourReconnect {
 public:
  static constexpr uint8_t PopulationQuantityGlobalLimit = 100;

  Ref<ScriptableEventUshort> seBuildingIdRemovedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdAddedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  bool canUpdateUIValues = true;

  uint8_t CurrentPopulationQuantity() const { return current.Get(); }
  /// The room that the player's finished buildings give, up to 255.
  uint8_t MaxPopulationQuantity() const { return cap.Get(); }
  uint8_t MaxPopulationQuantityLimited() const { return std::min(cap.Get(), PopulationQuantityGlobalLimit); }
  /// One free place admits any unit, however much room that takes.
  bool ThereIsPopulationSlotAvaible() const { return current.Get() < MaxPopulationQuantityLimited(); }

  // For the server.
  void SetMaxPopulationQuantity(int quantity);
  void AddPopulation(uint8_t quantity) { SetMaxPopulationQuantity(room + quantity); }

 private:
  void OnCreate() override;
  void OnClientStart() override;
  void OnUnitAdded(uint16_t unitId) { CountUnit(unitId, 1); }
  void OnUnitRemoved(uint16_t unitId) { CountUnit(unitId, -1); }
  void CountUnit(uint16_t unitId, int sign);
  void OnBuildingRemoved(uint16_t buildingId);
  Sequence CouSetupInitialValuePopulationInUI();
  void OnPopulationChanged(uint8_t previous, uint8_t next, bool asServer);
  void ShowPopulation() const;

  Synced<uint8_t> cap{this, &PlayerPopulation::OnPopulationChanged, {.readers = Readers::Owner}};
  Synced<uint8_t> current{this, &PlayerPopulation::OnPopulationChanged, {.readers = Readers::Owner}};
  // The server's true counts, which may not fit the bytes that travel.
  int room = 0;
  int inUse = 0;

  AUTHORED(PlayerPopulation, NetworkBehaviourReconnect,
           (seBuildingIdRemovedInServer, seUnitBattleIdAddedInServer, seUnitBattleIdRemovedInServer, canUpdateUIValues))
};

}  // namespace varnokast
