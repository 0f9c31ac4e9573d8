/*
 * Ties a behaviour to its object's owner and tells whether that owner is the phone's player.
 */
#include "game/battle_setup/identity/network_behaviour_reconnect.h"

#include <strings.h>

#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

ReconnectNetworkObject& NetworkBehaviourReconnect::RefReconnectNetworkObject() const {
  // The search runs until it finds something, and the result is kept for later calls.
  if (!refReconnectNetworkObject) refReconnectNetworkObject = GetComponentInParent<ReconnectNetworkObject>();
  return *refReconnectNetworkObject;
}

bool NetworkBehaviourReconnect::IsLocalPlayer() const {
  return strcasecmp(PlayerIdLogin().c_str(), PlayerDataFromLobby::Instance->PlayerIdLogin().c_str()) == 0;
}

}  // namespace varnokast
