#pragma once

#include "game/battle_setup/identity/reconnect_network_object.h"
#include "game/battle_setup/players/player_objects.h"

namespace varnokast {

/// The base of the networked behaviours of player-owned objects.
class NetworkBehaviourReconnect : public NetworkBehaviour {
 public:
  /// On this object or the nearest above it. Throws when there is none.
  ReconnectNetworkObject& RefReconnectNetworkObject() const;

  const std::string& PlayerIdLogin() const { return RefReconnectNetworkObject().PlayerIdLogin(); }
  uint8_t PlayerTeamId() const { return RefReconnectNetworkObject().PlayerTeamId(); }
  /// The owner's seat, from 0 to 3.
  uint8_t PlayerIdCount() const { return Player().PlayerIdCount; }
  const PlayerObjects& Player() const { return RefReconnectNetworkObject().Player(); }
  /// Whether it belongs to whoever holds this phone. Letter case is ignored.
  bool IsLocalPlayer() const;

 private:
  mutable Ref<ReconnectNetworkObject> refReconnectNetworkObject;

  AUTHORED(NetworkBehaviourReconnect, NetworkBehaviour, ())
};

}  // namespace varnokast
