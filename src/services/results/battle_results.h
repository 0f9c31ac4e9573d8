#pragma once

#include "game/account/records/battle_results.h"
#include "services/cloud/player_records.h"
#include "services/economy/balances.h"
#include "services/leaderboards/leaderboards.h"
#include "services/quests/quests.h"

namespace varnokast {

/// Turns the end of a battle into experience, soft currency, battle counts, ratings, the boards' scores and quest
/// progress. A battle pays once: its server may report again, and gets the first reply again.
class BattleResults {
 public:
  BattleResults(const ServiceContext& context, PlayerRecords& records, Balances& balances, Quests& quests,
                Leaderboards& leaderboards);

  int64_t ExperienceOf(const std::string& playerId) const;
  void CreditExperience(const std::string& playerId, int64_t points);

 private:
  /// The rating of one leaderboard in a player's statistics.
  using Rating = uint16_t WrapperPlayerBattleStatistics::*;

  Node Process(const BattleCredential& battle, const BattleResultsRequest& request);
  Rating CheckedRating(const BattleCredential& battle, const std::string& leaderboardId) const;
  double MeanRating(const std::vector<std::string>& playerIds, Rating rating) const;
  PlayerDataResponse Pay(const std::string& playerId, bool won, float seconds, const std::string& leaderboardId,
                         int ratingChange, const std::vector<uint16_t>& progress);

  ServiceContext context;
  PlayerRecords& records;
  Balances& balances;
  Quests& quests;
  Leaderboards& leaderboards;
};

}  // namespace varnokast
