/*
 * Two coroutines that each make one call through Authentication and read the reply into a typed
 * record. Their string parameters are taken by value, so that the coroutine owns them while it is
 * suspended.
 */
#include "platform/online/client/leaderboards.h"

#include "platform/online/client/authentication.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

Task<LeaderboardEntry> GetPlayerScore(std::string leaderboardId) {
  // The reply is held as a bare node first; a shape that does not fit shows itself only in
  // ReadReply.
  const Node reply = co_await Authentication::Current().Call(paths::kLeaderboardPlayerEntry,
                                                             CallArguments({Named("leaderboardId", leaderboardId)}));
  co_return ReadReply<LeaderboardEntry>(reply);
}

Task<LeaderboardScoresPage> GetScores(std::string leaderboardId, int limit) {
  const Node reply = co_await Authentication::Current().Call(
      paths::kLeaderboardScores, CallArguments({Named("leaderboardId", leaderboardId), Named("limit", limit)}));
  co_return ReadReply<LeaderboardScoresPage>(reply);
}

}  // namespace varnokast
