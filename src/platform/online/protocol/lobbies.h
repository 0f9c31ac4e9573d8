#pragma once

// The records of custom lobbies, as the game and the services exchange them. Every entry of a lobby's data and of
// its players' data is public: anybody who lists the lobby reads it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/ordered.h"

namespace varnokast {

using LobbyData = OrderedMap<std::string, std::string>;

struct LobbyPlayer {
  std::string id;
  LobbyData data;  ///< written by that player alone
  RECORD(LobbyPlayer, (id, data))
};

struct Lobby {
  std::string id;
  std::string name;
  std::string hostId;
  std::vector<LobbyPlayer> players;  ///< in the order in which they came, the host first
  uint8_t maxPlayers = 0;
  uint8_t availableSlots = 0;
  bool hasPassword = false;
  bool isLocked = false;  ///< refuses joins
  bool isPrivate = false;  ///< left out of queries
  LobbyData data;  ///< written by the host alone
  uint64_t version = 0;  ///< grows with every change, so that an older copy never replaces a newer one

  const LobbyPlayer* Player(std::string_view playerId) const {
    const auto player = std::ranges::find(players, playerId, &LobbyPlayer::id);
    return player == players.end() ? nullptr : &*player;
  }

  RECORD(Lobby,
         (id, name, hostId, players, maxPlayers, availableSlots, hasPassword, isLocked, isPrivate, data, version))
};

/// Keeps the lobbies whose `field` compares so with `value`. The one field is "AvailableSlots".
struct LobbyQueryFilter {
  std::string field;
  std::string op;  ///< "EQ", "NE", "LT", "LE", "GT" or "GE"
  std::string value;
  RECORD(LobbyQueryFilter, (field, op, value))
};

struct LobbyQuery {
  uint8_t count = 20;
  std::vector<LobbyQueryFilter> filters;
  RECORD(LobbyQuery, (count, filters))
};

/// The newest lobbies first, and always the caller's own, whatever the filters.
struct LobbyQueryReply {
  std::vector<Lobby> results;
  RECORD(LobbyQueryReply, (results))
};

struct CreateLobbyRequest {
  std::string name;
  uint8_t maxPlayers = 4;
  bool isPrivate = false;
  LobbyData playerData;  ///< the creator's
  LobbyData data;
  std::string password;  ///< empty for an open lobby
  RECORD(CreateLobbyRequest, (name, maxPlayers, isPrivate, playerData, data, password))
};

struct JoinLobbyRequest {
  std::string id;
  std::string password;  ///< an open lobby ignores it
  LobbyData playerData;
  RECORD(JoinLobbyRequest, (id, password, playerData))
};

/// Entries replace those of their keys, and others stay.
struct UpdateLobbyPlayerRequest {
  std::string id;
  std::string playerId;
  LobbyData data;
  RECORD(UpdateLobbyPlayerRequest, (id, playerId, data))
};

/// What is left out stays as it is.
struct UpdateLobbyRequest {
  std::string id;
  std::optional<std::string> hostId;
  LobbyData data;
  std::optional<bool> isLocked;
  RECORD(UpdateLobbyRequest, (id, hostId, data, isLocked))
};

/// A lobby's member leaves it, or its host sends another member away.
struct RemoveLobbyPlayerRequest {
  std::string id;
  std::string playerId;
  RECORD(RemoveLobbyPlayerRequest, (id, playerId))
};

enum class LobbyEventKind { LobbyChanged = 1, PlayersJoined = 2, PlayerDataChanged = 3, LobbyDeleted = 4, Kicked = 5 };
DESCRIBE_ENUM(LobbyEventKind, LobbyChanged, PlayersJoined, PlayerDataChanged, LobbyDeleted, Kicked)

/// What a lobby's members hear of its changes, the writer too. A copy whose version is already as new is left as it is.
struct LobbyEvent {
  LobbyEventKind kind = LobbyEventKind::LobbyChanged;
  std::string lobbyId;
  uint64_t version = 0;
  std::optional<Lobby> lobby;  ///< LobbyChanged: the whole lobby after the change
  std::vector<LobbyPlayer> joined;  ///< PlayersJoined
  uint8_t playerIndex = 0;  ///< PlayerDataChanged: whose entries changed, and the new entries
  LobbyData changedData;
  RECORD(LobbyEvent, (kind, lobbyId, version, lobby, joined, playerIndex, changedData))
};

/// The kind of push event that carries a LobbyEvent.
constexpr char kLobbyEventKind[] = "lobbyEvent";

constexpr int kLobbyPasswordMinLength = 8;

/// The reasons of the lobby service's own refusals, which the game tells apart.
namespace lobby_reasons {
constexpr char kIncorrectPassword[] = "IncorrectPassword";
constexpr char kLobbyFull[] = "LobbyFull";
constexpr char kLobbyLocked[] = "LobbyLocked";
constexpr char kLobbyNotFound[] = "LobbyNotFound";
}  // namespace lobby_reasons

}  // namespace varnokast
