#pragma once

#include "game/core/persistent.h"

namespace varnokast {

struct LobbyMember {
  std::string playerId;
  uint8_t team = 0;
};

/// What a custom battle needs to know of the lobby that it starts from. No screen opens a lobby, so in play it is
/// empty.
class LobbiesManager : public Persistent<LobbiesManager> {
 public:
  std::vector<LobbyMember> players;
  bool playerCreatedLobby = false;
  bool localPlayerReadyStatus = false;
  /// Raised at the host with the address and port of the battle's server, which the guests must be told.
  Event<const std::string&, uint16_t> onServerAllocated;

  /// At the host, once matchmaking has found the battle's server.
  void SetupServerAllocatedBattleModeCustom(const std::string& address, uint16_t port) {
    onServerAllocated.Raise(address, port);
  }

  uint8_t QuantityPlayersInActualLobby() const { return static_cast<uint8_t>(players.size()); }
  void SetForceLocalPlayerNotReadyStatus() { localPlayerReadyStatus = false; }
  /// The others of that player's team.
  std::vector<std::string> BuildTeamPlayerId(const std::string& playerId) const;

  AUTHORED(LobbiesManager, Persistent, ())
};

}  // namespace varnokast
