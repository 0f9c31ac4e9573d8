#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

class SOUnitCreateCost;

/// Raises a unit beside its building, free of charge, for every few deaths among its owner's units.
class ZovezivuzirGraveyardMechanic : public NetworkBehaviourReconnect {
 public:
  Ref<SOUnitCreateCost> soUnitCreateCostResurrect;
  uint8_t unitsQuantityToResurrect = 2;

 private:
  void OnServerStart() override;
  void OnUnitBattleIdRemovedInServer(uint16_t id);

  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  uint8_t unitsDeath = 0;

  AUTHORED(ZovezivuzirGraveyardMechanic, NetworkBehaviourReconnect,
           (soUnitCreateCostResurrect, unitsQuantityToResurrect, seUnitBattleIdRemovedInServer))
};

}  // namespace varnokast
