#pragma once

#include <memory>

#include "platform/online/protocol/leaderboards.h"
#include "services/service_context.h"

namespace varnokast {

/// The boards that battles write and games read. The database keeps every score; a ranking in memory, built from it at
/// start, tells a player's place at once on a board of any size.
class Leaderboards {
 public:
  explicit Leaderboards(const ServiceContext& context);
  ~Leaderboards();

  /// Sets a player's score, within the caller's transaction. Should that transaction fail, call `Reload`.
  void Submit(const std::string& board, const std::string& playerId, double score);
  /// Builds the ranking again from what the database holds.
  void Reload();

  LeaderboardScoresPage Scores(const std::string& board, int limit) const;
  /// Nothing for a player who has no score on that board.
  std::optional<LeaderboardEntry> EntryOf(const std::string& board, const std::string& playerId) const;
  /// The tier of a score on the ranked board; empty on the others.
  std::string TierOf(const std::string& board, double score) const;

 private:
  class Ranking;

  void RequireBoard(const std::string& board) const;

  ServiceContext context;
  std::unique_ptr<Ranking> ranking;
};

}  // namespace varnokast
