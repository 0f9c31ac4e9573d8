#pragma once

#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace varnokast {

/// One player's place on a board. The first place has rank 0.
struct LeaderboardEntry {
  std::string playerId;
  std::string playerName;
  int rank = 0;
  double score = 0;
  std::string tier;  ///< empty on a board without tiers
  RECORD(LeaderboardEntry, (playerId, playerName, rank, score, tier))
};

/// The top of a board, in rank order.
struct LeaderboardScoresPage {
  std::vector<LeaderboardEntry> results;
  RECORD(LeaderboardScoresPage, (results))
};

/// The reason with which the services refuse the entry of a player who has none on that board.
constexpr char kEntryNotFound[] = "EntryNotFound";

}  // namespace varnokast
