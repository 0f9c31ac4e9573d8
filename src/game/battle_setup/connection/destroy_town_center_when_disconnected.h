#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"

namespace varnokast {

/// Makes a player lose an online battle when his connection drops. It stands on his player objects, which he has in
/// every mode and from before the start.
class DestroyTownCenterWhenDisconnected : public NetworkBehaviourReconnect {
 private:
  void OnServerStart() override;
  void OnServerStop() override;
  void OnRemoteConnectionState(Connection connection, ConnectionState state);
  Sequence CouLose();

  Connection initialOwnerId;

  AUTHORED(DestroyTownCenterWhenDisconnected, NetworkBehaviourReconnect, ())
};

}  // namespace varnokast
