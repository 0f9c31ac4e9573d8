/*
 * Keeps a player's objects in the battle across a lost connection. The synced login finds the
 * owner's record, while network ownership moves to the server on a drop and back to a connection
 * on return.
 */
#include "game/battle_setup/identity/reconnect_network_object.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "platform/net/network_object.h"
#include "platform/net/network_server.h"

namespace varnokast {

uint8_t ReconnectNetworkObject::PlayerIdCount() const { return Player().PlayerIdCount; }

const PlayerObjects& ReconnectNetworkObject::Player() const {
  // Looked up at each call, so no pointer to the record is kept here.
  const PlayerObjects* player = (*DictionaryConnectionPlayers::Instance)[PlayerIdLogin()];
  if (!player) throw std::out_of_range(fmt::format("'{}' is no player of this battle", PlayerIdLogin()));
  return *player;
}

void ReconnectNetworkObject::SetOwnerIdentity(const PlayerObjects& owner) {
  playerIdLogin.Set(owner.PlayerIdLogin);
  playerTeamId.Set(owner.PlayerTeamId);
}

void ReconnectNetworkObject::OnPlayerReconnect(const std::string& login, Connection connection) {
  // Can be called for every object, since those of other logins ignore it.
  if (login == PlayerIdLogin()) GetNetworkObject().SetOwner(connection);
}

void ReconnectNetworkObject::OnServerStart() {
  NetworkServer::Current().onPreDestroyClientObjects.Add({this, &ReconnectNetworkObject::OnPreDestroyClientObjects});
}

void ReconnectNetworkObject::OnServerStop() { NetworkServer::Current().onPreDestroyClientObjects.RemoveAllOf(this); }

void ReconnectNetworkObject::OnPreDestroyClientObjects(Connection connection) {
  // Runs before the leaving client's objects are destroyed; having no owner by then spares this
  // one.
  if (connection == Owner()) GetNetworkObject().SetOwner({});
}

}  // namespace varnokast
