#pragma once

#include <functional>
#include <list>
#include <unordered_map>

#include "platform/online/protocol/lobbies.h"
#include "services/push/push_channel.h"
#include "services/service_context.h"

namespace varnokast {

/// Custom lobbies of a few players, whose host starts a battle for them all. Lobbies live in memory: they last while
/// their host's game sends heartbeats, and one that a restart loses is simply made again.
///
/// A player is in one lobby at most: creating or joining another first leaves the one he is in. Only the host writes
/// the lobby's data and sends others away; each player writes only his own data. A host who leaves ends the lobby.
/// A player whose game has gone offline, or has been started anew, has left.
class Lobbies {
 public:
  /// Its events go to each member's push stream as "lobbyEvent".
  Lobbies(const ServiceContext& context, PushChannel& push);

  void Tick();

  /// Whether `holderId` hosts a lobby and `playerIds`, each once, are all of its players: the roster of a custom battle
  /// is its host's lobby, so nobody is put on it who did not sit at that table, and nobody starts one without a table.
  bool IsRosterOfHostedLobby(const std::string& holderId, const std::vector<std::string>& playerIds) const;

  size_t Count() const { return lobbies.size(); }

  /// Told of each event with the players who are to hear it, in the order in which the changes were made. It pushes
  /// them unless replaced.
  std::function<void(const std::vector<std::string>& playerIds, const LobbyEvent& event)> onEvent;

 private:
  struct Kept {
    Lobby lobby;
    std::string passwordHash;  ///< empty for an open lobby
    double heartbeatAt = 0;
  };
  using Kepts = std::list<Kept>;

  LobbyQueryReply Query(const std::string& playerId, const LobbyQuery& query) const;
  AfterSlowWork<Lobby> Create(const std::string& playerId, CreateLobbyRequest request);
  AfterSlowWork<Lobby> Join(const std::string& playerId, JoinLobbyRequest request);
  /// Throws a Refusal unless `playerId` may join the lobby now.
  Kept& Joinable(const std::string& playerId, const std::string& lobbyId);
  Lobby Joined(const std::string& playerId, Kept& kept, LobbyData playerData);
  Lobby UpdatePlayer(const std::string& playerId, const UpdateLobbyPlayerRequest& request);
  Lobby Update(const std::string& playerId, const UpdateLobbyRequest& request);
  void RemovePlayer(const std::string& playerId, const RemoveLobbyPlayerRequest& request);

  Kept& Find(const std::string& lobbyId);
  const Kept* FindOf(const std::string& playerId) const;
  Kept& Hosted(const std::string& playerId, const std::string& lobbyId);
  /// Leaves the lobby that the player is in, if any; one sent away is told so.
  void Leave(const std::string& playerId, bool sentAway = false);
  void Remove(Kept& kept, const std::string& playerId, bool sentAway);
  void End(Kepts::iterator kept);
  /// After a change: the new version, and a LobbyChanged to every member.
  void Changed(Kept& kept);
  void Tell(const Lobby& lobby, LobbyEvent event) const;

  ServiceContext context;
  const LobbiesConfiguration& configuration;
  Kepts lobbies;  ///< newest first
  std::unordered_map<std::string, Kepts::iterator> byId;
  std::unordered_map<std::string, std::string> lobbyIdOfPlayer;
};

}  // namespace varnokast
