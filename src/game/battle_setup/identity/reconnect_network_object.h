#pragma once

#include "platform/net/synced.h"

namespace varnokast {

struct PlayerObjects;

/// Says whose an object is, on the root of everything that a player owns. The owner is a login, not a connection: when
/// that drops, the object stays in the battle under the server.
class ReconnectNetworkObject : public NetworkBehaviour {
 public:
  const std::string& PlayerIdLogin() const { return playerIdLogin.Get(); }
  uint8_t PlayerTeamId() const { return playerTeamId.Get(); }
  uint8_t PlayerIdCount() const;
  /// The owner's record on this peer. Throws until his player objects have started here.
  const PlayerObjects& Player() const;

  /// For the server, between instantiating the object and spawning it.
  void SetOwnerIdentity(const PlayerObjects& owner);
  /// Hands the object to that connection, if the login is its owner's.
  void OnPlayerReconnect(const std::string& login, Connection connection);

 private:
  void OnServerStart() override;
  void OnServerStop() override;
  void OnPreDestroyClientObjects(Connection connection);

  Synced<std::string> playerIdLogin{this};
  Synced<uint8_t> playerTeamId{this};

  AUTHORED(ReconnectNetworkObject, NetworkBehaviour, ())
};

}  // namespace varnokast
