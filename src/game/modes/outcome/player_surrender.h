/*
 * Links the surrender event on the owner's phone to a call that runs on the server.
 */
#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_event.h"
#include "platform/net/remote_call.h"

namespace varnokast {

/// Carries a player's surrender to the server.
class PlayerSurrender : public NetworkBehaviourReconnect {
 public:
  // With runLocally the same method also runs on the phone, which is why Surrender checks IsServer
  // before recording a loss.
  ServerCall<> RpcPlayerSurrender{this, &PlayerSurrender::Surrender, {.ownerOnly = true, .runLocally = true}};

 private:
  void OnClientStart() override;
  void OnClientStop() override { sePlayerSurrender->UnsubscribeAllOf(this); }
  void Surrender();

  Ref<ScriptableEventEmpty> sePlayerSurrender;

  AUTHORED(PlayerSurrender, NetworkBehaviourReconnect, (sePlayerSurrender))
};

}  // namespace varnokast
