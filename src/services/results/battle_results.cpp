/*
 * Takes the result of a battle from its server, moves the ratings and pays each player named, once
 * for each battle. Process makes its checks and works out the stake before it changes anything,
 * then calls Pay for each player and stores the reply, all in one transaction. That stored reply
 * marks the battle as paid and answers any later request for it. The leaderboards also keep a
 * ranking in memory, which a rollback does not reach, so a failure has to reload them.
 */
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
  // Even sides stake 16. Winners with a mean of 1000 gain 24 from losers with 1200, while the
  // other way round it is 8. The least is 1, so a win against far weaker players still counts.
  return std::max(1, RoundToInt(static_cast<float>(kMostAtStake * (1 - expectedToWin))));
}

// Stays at 65535, where one more would wrap round to 0.
void CountOneMore(uint16_t& count) { count += count < UINT16_MAX; }

/// The rating of one leaderboard in a player's statistics: a board that CheckedRating has let through.
uint16_t WrapperPlayerBattleStatistics::* RatingOf(const std::string& leaderboardId) {
  if (leaderboardId == "LeaderBoardBattle1vs1") return &WrapperPlayerBattleStatistics::eloBattle1vs1;
  if (leaderboardId == "LeaderBoardBattle2vs2") return &WrapperPlayerBattleStatistics::eloBattle2vs2;
  // Stands for LeaderBoardBattlePvpAll, the last name that CheckedRating admits. Another rated
  // board needs a line both here and there.
  return &WrapperPlayerBattleStatistics::eloBattle4vsAll;
}

/// The ranked board holds a player's best rating of the rated modes that he has played.
double RankedRatingOf(const WrapperPlayerBattleStatistics& statistics) {
  // A mode not yet played is stored as 0 and so never wins over a played one, which Pay keeps at 1
  // or more.
  return std::max({statistics.eloBattle1vs1, statistics.eloBattle2vs2, statistics.eloBattle4vsAll});
}

void RequireValid(const BattleResultsRequest& request, const BattleCredential& battle) {
  // Process pairs players and progress by index, so the lists must be equally long.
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
      // One set serves both sides, so a player cannot be paid twice or be winner and loser at
      // once.
      if (!named.insert(playerId).second) throw Refusal::BadRequest("a player is named twice");
    }
  }
  // One side may be empty; Process then leaves the ratings as they are. Players of the battle who
  // are not named are not refused, but get nothing here.
  if (named.empty()) throw Refusal::BadRequest("no player is named");
}

}  // namespace

BattleResults::BattleResults(const ServiceContext& context, PlayerRecords& records, Balances& balances, Quests& quests,
                             Leaderboards& leaderboards)
    : context(context), records(records), balances(balances), quests(quests), leaderboards(leaderboards) {
  // The primary key on battle_id allows one result for each battle; the reply is kept as JSON.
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
  // A player who has not been credited yet has no row and counts as 0.
  return context.database.Integer("SELECT points FROM experience WHERE player_id = ?", {playerId}).value_or(0);
}

void BattleResults::CreditExperience(const std::string& playerId, int64_t points) {
  // The first credit makes the row and later ones add to it: 40 stored and 15 credited give 55.
  context.database.Execute(
      "INSERT INTO experience VALUES (?, ?) ON CONFLICT DO UPDATE SET points = points + excluded.points",
      {playerId, points});
}

Node BattleResults::Process(const BattleCredential& battle, const BattleResultsRequest& request) {
  Database& database = context.database;
  // Comes before all checks and payments, so a server that sends its result again gets the first
  // reply, whatever the second request says.
  if (const auto earlier = database.Text("SELECT reply FROM battle_results WHERE battle_id = ?", {battle.battleId})) {
    return ParseJson(*earlier);
  }
  RequireValid(request, battle);
  const Rating rating = CheckedRating(battle, request.argLeaderBoardId);
  for (const auto* side : {&request.argWinningPlayersMissionProgress, &request.argLosingPlayersMissionProgress}) {
    for (const std::vector<uint16_t>& progress : *side) {
      // Refused here, before anything is paid; AddProgress would silently drop a last value
      // without a partner.
      if (progress.size() % 2 != 0) throw Refusal::BadRequest("quest progress comes in pairs of an id and an amount");
    }
  }
  const std::vector<std::string>& winners = request.argListWinningPlayerIds;
  const std::vector<std::string>& losers = request.argListLosingPlayerIds;
  // MeanRating divides by the number of players, so it must not be called for an empty side.
  const bool decided = !winners.empty() && !losers.empty();
  // Worked out from the ratings before the battle. Inside the loops below, the players already
  // paid would shift the stake for the rest.
  const int stake = decided ? RatingAtStake(MeanRating(winners, rating), MeanRating(losers, rating)) : 0;
  // Three losers to one winner share the loss, so that ratings do not drain away.
  const int loss = decided ? RoundToInt(static_cast<float>(stake * winners.size()) / losers.size()) : 0;

  BattleResultsResponse reply{.success = true};
  const float seconds = request.argBattleDurationTime;
  const std::string& board = request.argLeaderBoardId;
  try {
    // Ratings, quests, coins, experience and the stored reply stand or fall together, so a battle
    // that failed halfway can be sent again without paying anyone twice.
    database.Transact([&] {
      for (size_t index = 0; index < winners.size(); ++index) {
        reply.winningPlayerData.push_back(
            Pay(winners[index], true, seconds, board, stake, request.argWinningPlayersMissionProgress[index]));
      }
      for (size_t index = 0; index < losers.size(); ++index) {
        reply.losingPlayerData.push_back(
            Pay(losers[index], false, seconds, board, -loss, request.argLosingPlayersMissionProgress[index]));
      }
      // Last, because the reply is complete only once everyone has been paid.
      database.Execute("INSERT INTO battle_results VALUES (?, ?)", {battle.battleId, ToJson(reply)});
    });
  } catch (...) {
    // The boards' ranking in memory took scores that the database has just given back.
    leaderboards.Reload();
    throw;
  }
  Log("Battle {} has its result stored: won by {}, lost by {}", battle.battleId, fmt::join(winners, " "),
      fmt::join(losers, " "));
  return ToNode(reply);
}

BattleResults::Rating BattleResults::CheckedRating(const BattleCredential& battle,
                                                   const std::string& leaderboardId) const {
  const QueueConfiguration* queue = context.configuration.matchmaking.queues.Find(battle.queueName);
  // The queue comes from the battle's credential and the board from the request; the two must
  // agree, so a battle cannot move the ratings of another mode.
  if (!queue || queue->leaderboard != leaderboardId) throw Refusal::Forbidden("that is not this battle's leaderboard");
  if (leaderboardId != "LeaderBoardBattle1vs1" && leaderboardId != "LeaderBoardBattle2vs2" &&
      leaderboardId != "LeaderBoardBattlePvpAll") {
    throw Refusal::Forbidden("this battle pays no rewards");
  }
  return RatingOf(leaderboardId);
}

// The list must not be empty. A new player counts as 1000, so he and one with 1200 have a mean of
// 1100.
double BattleResults::MeanRating(const std::vector<std::string>& playerIds, Rating rating) const {
  double sum = 0;
  for (const std::string& id : playerIds) sum += RatingOrFirst(records.Load(id).wrapperPlayerBattleStatistics.*rating);
  return sum / static_cast<double>(playerIds.size());
}

// Works on a copy of the record from start to end and must run inside the transaction of Process,
// as its writes go to several stores.
PlayerDataResponse BattleResults::Pay(const std::string& playerId, bool won, float seconds,
                                      const std::string& leaderboardId, int ratingChange,
                                      const std::vector<uint16_t>& progress) {
  const Rating rating = RatingOf(leaderboardId);
  // Replaces quests that have run out first, so the progress counts only for those he holds now.
  WrapperPlayerCloudData record = quests.Load(playerId);
  WrapperPlayerBattleStatistics& statistics = record.wrapperPlayerBattleStatistics;
  CountOneMore(statistics.quantityBattlesPlayed);
  if (won) CountOneMore(statistics.quantityBattlesWin);
  const int before = RatingOrFirst(statistics.*rating);
  // The floor is 1 because a stored 0 would make him a new player with 1000 again. A rating of 10
  // that loses 16 ends at 1, and eloGet then reports the real change, -9.
  statistics.*rating = static_cast<uint16_t>(std::clamp(before + ratingChange, 1, int{UINT16_MAX}));
  const int64_t questsPaid = quests.AddProgress(playerId, record, progress);
  // After AddProgress, so that the claimed tiers are stored along with what they paid.
  records.Store(playerId, record);
  leaderboards.Submit(leaderboardId, playerId, statistics.*rating);
  leaderboards.Submit(context.configuration.leaderboards.rankBoard, playerId, RankedRatingOf(statistics));

  const RewardsConfiguration& rewards = context.configuration.rewards;
  // Only full minutes count, up to paidMinutes: 119 seconds pay for one.
  const int minutes = static_cast<int>(std::min<float>(seconds / 60, rewards.paidMinutes));
  const Reward& base = won ? rewards.win : rewards.loss;
  const auto total = [&](uint16_t Reward::* kind) {
    // The sum is made as an int and capped at 32767 to fit the reply. A base of 50 with 10 a
    // minute gives 120 for 7 minutes.
    return static_cast<int16_t>(std::min(base.*kind + minutes * rewards.perMinute.*kind, int{INT16_MAX}));
  };
  const int16_t battlePaid = total(&Reward::softCurrency);
  // The quests' tiers are paid beside the battle's coins; the player is shown both together, and a doubling pays
  // what he was shown.
  const PlayerDataResponse paid{
      .playerId = playerId,
      .eloGet = static_cast<int16_t>(statistics.*rating - before),
      .experienceGet = total(&Reward::experience),
      .softCurrencyGet = static_cast<int16_t>(std::min<int64_t>(battlePaid + questsPaid, INT16_MAX))};
  // The battle's coins are passed apart from the sum shown, as AddProgress has already credited
  // those of the quests.
  balances.CreditReward(playerId, battlePaid, paid.softCurrencyGet);
  CreditExperience(playerId, paid.experienceGet);
  return paid;
}

}  // namespace varnokast
