#include "services/results/battle_results.h"

#include <fmt/ranges.h>

#include <set>

#include "game/account/records/cloud_replies.h"
#include "platform/base/log.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {
namespace {

/// A stored 0 stands for a player who has no rating yet.
int RatingOrFirst(uint16_t stored) { return stored ? stored : 1000; }

/// Elo's rule: what the winners gain and the losers lose, which is more for an upset.
int RatingAtStake(double winners, double losers) {
  constexpr double kMostAtStake = 32;
  const double expectedToWin = 1 / (1 + std::pow(10, (losers - winners) / 400));
  return std::max(1, RoundToInt(static_cast<float>(kMostAtStake * (1 - expectedToWin))));
}

void CountOneMore(uint16_t& count) { count += count < UINT16_MAX; }

void RequireValid(const BattleResultsRequest& request, const BattleCredential& battle) {
  if (request.argWinningPlayersMissionProgress.size() != request.argListWinningPlayerIds.size() ||
      request.argLosingPlayersMissionProgress.size() != request.argListLosingPlayerIds.size()) {
    throw Refusal::BadRequest("each player needs one list of quest progress");
  }
  if (request.argBattleDurationTime < 0) throw Refusal::BadRequest("the duration is negative");
  std::set<std::string_view> named;
  for (const auto* side : {&request.argListWinningPlayerIds, &request.argListLosingPlayerIds}) {
    for (const std::string& playerId : *side) {
      if (std::ranges::count(battle.playerIds, playerId) == 0)
        throw Refusal::Forbidden("that player is not in this battle");
      if (!named.insert(playerId).second) throw Refusal::BadRequest("a player is named twice");
    }
  }
  if (named.empty()) throw Refusal::BadRequest("no player is named");
}

}  // namespace

BattleResults::BattleResults(const ServiceContext& context, PlayerRecords& records, Balances& balances)
    : context(context), records(records), balances(balances) {
  context.database.Migrate("results", {R"(
    CREATE TABLE battle_results (battle_id TEXT PRIMARY KEY, reply TEXT NOT NULL);
    CREATE TABLE experience (player_id TEXT PRIMARY KEY REFERENCES players, points INTEGER NOT NULL);
  )"});
  context.router.ForBattleServers(paths::CloudModule(kVarnokastBackend, "ProcessBattleResults"),
                                  [this](const BattleCredential& battle, const Node& arguments) {
                                    return Process(battle, Arguments<BattleResultsRequest>(arguments));
                                  });
}

int64_t BattleResults::ExperienceOf(const std::string& playerId) const {
  return context.database.Integer("SELECT points FROM experience WHERE player_id = ?", {playerId}).value_or(0);
}

void BattleResults::CreditExperience(const std::string& playerId, int64_t points) {
  context.database.Execute(
      "INSERT INTO experience VALUES (?, ?) ON CONFLICT DO UPDATE SET points = points + excluded.points",
      {playerId, points});
}

Node BattleResults::Process(const BattleCredential& battle, const BattleResultsRequest& request) {
  Database& database = context.database;
  if (const auto earlier = database.Text("SELECT reply FROM battle_results WHERE battle_id = ?", {battle.battleId})) {
    return ParseJson(*earlier);
  }
  RequireValid(request, battle);
  const Rating rating = CheckedRating(battle, request.argLeaderBoardId);
  const std::vector<std::string>& winners = request.argListWinningPlayerIds;
  const std::vector<std::string>& losers = request.argListLosingPlayerIds;
  const bool decided = !winners.empty() && !losers.empty();
  const int stake = decided ? RatingAtStake(MeanRating(winners, rating), MeanRating(losers, rating)) : 0;
  // Three losers to one winner share the loss, so that ratings do not drain away.
  const int loss = decided ? RoundToInt(static_cast<float>(stake * winners.size()) / losers.size()) : 0;

  BattleResultsResponse reply{.success = true};
  const float seconds = request.argBattleDurationTime;
  database.Transact([&] {
    for (const std::string& id : winners) reply.winningPlayerData.push_back(Pay(id, true, seconds, rating, stake));
    for (const std::string& id : losers) reply.losingPlayerData.push_back(Pay(id, false, seconds, rating, -loss));
    database.Execute("INSERT INTO battle_results VALUES (?, ?)", {battle.battleId, ToJson(reply)});
  });
  Log("Battle {} has its result stored: won by {}, lost by {}", battle.battleId, fmt::join(winners, " "),
      fmt::join(losers, " "));
  return ToNode(reply);
}

BattleResults::Rating BattleResults::CheckedRating(const BattleCredential& battle,
                                                   const std::string& leaderboardId) const {
  const QueueConfiguration* queue = context.configuration.matchmaking.queues.Find(battle.queueName);
  if (!queue || queue->leaderboard != leaderboardId) throw Refusal::Forbidden("that is not this battle's leaderboard");
  if (leaderboardId == "LeaderBoardBattle1vs1") return &WrapperPlayerBattleStatistics::eloBattle1vs1;
  if (leaderboardId == "LeaderBoardBattle2vs2") return &WrapperPlayerBattleStatistics::eloBattle2vs2;
  if (leaderboardId == "LeaderBoardBattlePvpAll") return &WrapperPlayerBattleStatistics::eloBattle4vsAll;
  throw Refusal::Forbidden("this battle pays no rewards");
}

double BattleResults::MeanRating(const std::vector<std::string>& playerIds, Rating rating) const {
  double sum = 0;
  for (const std::string& id : playerIds) sum += RatingOrFirst(records.Load(id).wrapperPlayerBattleStatistics.*rating);
  return sum / static_cast<double>(playerIds.size());
}

PlayerDataResponse BattleResults::Pay(const std::string& playerId, bool won, float seconds, Rating rating,
                                      int ratingChange) {
  WrapperPlayerCloudData record = records.Load(playerId);
  WrapperPlayerBattleStatistics& statistics = record.wrapperPlayerBattleStatistics;
  CountOneMore(statistics.quantityBattlesPlayed);
  if (won) CountOneMore(statistics.quantityBattlesWin);
  const int before = RatingOrFirst(statistics.*rating);
  statistics.*rating = static_cast<uint16_t>(std::clamp(before + ratingChange, 1, int{UINT16_MAX}));
  records.Store(playerId, record);

  const RewardsConfiguration& rewards = context.configuration.rewards;
  const int minutes = static_cast<int>(std::min<float>(seconds / 60, rewards.paidMinutes));
  const Reward& base = won ? rewards.win : rewards.loss;
  const auto total = [&](uint16_t Reward::* kind) {
    return static_cast<int16_t>(std::min(base.*kind + minutes * rewards.perMinute.*kind, int{INT16_MAX}));
  };
  const PlayerDataResponse paid{.playerId = playerId,
                                .eloGet = static_cast<int16_t>(statistics.*rating - before),
                                .experienceGet = total(&Reward::experience),
                                .softCurrencyGet = total(&Reward::softCurrency)};
  balances.CreditReward(playerId, paid.softCurrencyGet);
  CreditExperience(playerId, paid.experienceGet);
  return paid;
}

}  // namespace varnokast
