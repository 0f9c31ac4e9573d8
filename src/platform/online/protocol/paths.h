#pragma once

// Where the services answer. Reachability is a GET; every other call POSTs a JSON object and gets JSON back.

#include <string>
#include <string_view>

namespace varnokast::paths {

constexpr char kEnvironment[] = "/v1/environment";
/// For the operator, also as a GET: whether the services serve, and how busy they are.
constexpr char kHealth[] = "/v1/health";
constexpr char kConfiguration[] = "/v1/configuration";

constexpr char kSignInChallenge[] = "/v1/sign-in/challenge";
constexpr char kSignInAnonymously[] = "/v1/sign-in/anonymous";
constexpr char kSignInWithPlatform[] = "/v1/sign-in/platform";
constexpr char kRenewSignIn[] = "/v1/sign-in/renew";
constexpr char kPlayerName[] = "/v1/player/name";
constexpr char kRenamePlayer[] = "/v1/player/rename";

/// The one GET that does not end: Server-Sent Events for the signed-in player.
constexpr char kPushStream[] = "/v1/push";

constexpr char kFriendsRelationships[] = "/v1/friends/relationships";
constexpr char kAddFriend[] = "/v1/friends/add";
constexpr char kDeleteFriend[] = "/v1/friends/delete";
constexpr char kAddBlock[] = "/v1/friends/block";
constexpr char kDeleteBlock[] = "/v1/friends/unblock";
constexpr char kDeleteIncomingRequest[] = "/v1/friends/delete-incoming";
constexpr char kDeleteOutgoingRequest[] = "/v1/friends/delete-outgoing";
constexpr char kSetPresence[] = "/v1/friends/presence";
constexpr char kMessageFriend[] = "/v1/friends/message";

constexpr char kBalances[] = "/v1/economy/balances";
constexpr char kInventory[] = "/v1/economy/inventory";

constexpr char kCreateMatchTicket[] = "/v1/matchmaking/create";
constexpr char kMatchTicketStatus[] = "/v1/matchmaking/status";
constexpr char kDeleteMatchTicket[] = "/v1/matchmaking/delete";
constexpr char kBattleTicket[] = "/v1/battle/ticket";
constexpr char kBattleListening[] = "/v1/battle/listening";

/// The top of a board ({leaderboardId, limit}), and the caller's own entry on it ({leaderboardId}).
constexpr char kLeaderboardScores[] = "/v1/leaderboards/scores";
constexpr char kLeaderboardPlayerEntry[] = "/v1/leaderboards/player";

constexpr char kQueryLobbies[] = "/v1/lobbies/query";
constexpr char kCreateLobby[] = "/v1/lobbies/create";
constexpr char kJoinLobby[] = "/v1/lobbies/join";
constexpr char kLobbyHeartbeat[] = "/v1/lobbies/heartbeat";
constexpr char kUpdateLobbyPlayer[] = "/v1/lobbies/update-player";
constexpr char kUpdateLobby[] = "/v1/lobbies/update";
constexpr char kRemoveLobbyPlayer[] = "/v1/lobbies/remove-player";
constexpr char kDeleteLobby[] = "/v1/lobbies/delete";

inline std::string CloudModule(std::string_view module, std::string_view function) {
  return std::string("/v1/cloud/module/").append(module).append("/").append(function);
}

inline std::string CloudScript(std::string_view name) { return std::string("/v1/cloud/script/").append(name); }

}  // namespace varnokast::paths
