#pragma once

// Reading the boards, which only the services write. Tasks throw a ServiceError; the caller's own entry throws one
// with the reason kEntryNotFound for a player who has none on that board.

#include "platform/online/client/service_error.h"
#include "platform/online/protocol/leaderboards.h"
#include "platform/scene/coroutine.h"

namespace varnokast {

Task<LeaderboardEntry> GetPlayerScore(std::string leaderboardId);
/// The first `limit` places.
Task<LeaderboardScoresPage> GetScores(std::string leaderboardId, int limit);

}  // namespace varnokast
