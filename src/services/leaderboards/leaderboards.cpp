/*
 * Keeps players' scores per board in a database table, mirrors them in memory as ordered trees,
 * and answers two player calls from the pair. A new score goes to the table first and to the tree
 * second; a reload builds the trees again from the table. A page of scores is read by SQL, while
 * one player's entry takes its rank from the tree, so the tree's order and the query's ORDER BY
 * must stay the same.
 */
#include "services/leaderboards/leaderboards.h"

#include <fmt/core.h>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <unordered_map>

#include "platform/online/protocol/paths.h"

namespace varnokast {

/// Each board's scores in rank order, as a tree that counts what lies before any key: a player's place is found in
/// logarithmic time, where counting the rows above him in the database would take time in the size of the board.
class Leaderboards::Ranking {
 public:
  /// Higher scores first; of equal ones, the one reached first.
  struct Key {
    double score = 0;
    // A running number, not a time: `Submit` gives each changed score the next one, so the smaller
    // number was reached first.
    int64_t reached = 0;
    std::string playerId;
    // "Less" means nearer the top: 90 sorts before 70, and of two 70s the one with `reached` 4
    // before the one with 9. The player's id comes last so that two players' keys never compare
    // equal, since the tree keeps only one of equal keys.
    bool operator<(const Key& other) const {
      if (score != other.score) return score > other.score;
      if (reached != other.reached) return reached < other.reached;
      return playerId < other.playerId;
    }
  };

  void Set(const std::string& board, Key key) {
    lastReached = std::max(lastReached, key.reached);
    Board& scores = boards[board];
    if (const auto old = scores.byPlayer.find(key.playerId); old != scores.byPlayer.end()) {
      // The tree finds a key by its whole value, so `byPlayer` keeps the old score and number for
      // this step. Left in, the old key would count in others' ranks.
      scores.order.erase(old->second);
    }
    scores.order.insert(key);
    scores.byPlayer[key.playerId] = std::move(key);
  }

  const Key* Find(const std::string& board, const std::string& playerId) const {
    const auto scores = boards.find(board);
    if (scores == boards.end()) return nullptr;
    const auto key = scores->second.byPlayer.find(playerId);
    return key == scores->second.byPlayer.end() ? nullptr : &key->second;
  }

  int RankOf(const std::string& board, const Key& key) const {
    // Counts the keys that sort before this one, so the leader's rank is 0. `at` throws for a
    // board without scores; a key that `Find` gave always has its board.
    return static_cast<int>(boards.at(board).order.order_of_key(key));
  }

  void Clear() {
    boards.clear();
    lastReached = 0;
  }

  /// The order of the latest score set, on any board.
  int64_t lastReached = 0;

 private:
  using Order = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                 __gnu_pbds::tree_order_statistics_node_update>;
  struct Board {
    Order order;
    std::unordered_map<std::string, Key> byPlayer;
  };
  std::unordered_map<std::string, Board> boards;
};

Leaderboards::Leaderboards(const ServiceContext& context) : context(context), ranking(std::make_unique<Ranking>()) {
  context.database.Migrate("leaderboards", {R"(
    CREATE TABLE leaderboard_scores (
      board TEXT NOT NULL,
      player_id TEXT NOT NULL REFERENCES players,
      score REAL NOT NULL,
      reached INTEGER NOT NULL,
      PRIMARY KEY (board, player_id));
    CREATE INDEX leaderboard_order ON leaderboard_scores (board, score DESC, reached, player_id);
  )"});
  Reload();
  Router& router = context.router;
  router.ForPlayers(paths::kLeaderboardScores, [this](const std::string&, const Node& arguments) {
    return Scores(Argument<std::string>(arguments, "leaderboardId"), Argument<int>(arguments, "limit"));
  });
  router.ForPlayers(paths::kLeaderboardPlayerEntry, [this](const std::string& playerId, const Node& arguments) {
    const auto board = Argument<std::string>(arguments, "leaderboardId");
    std::optional<LeaderboardEntry> entry = EntryOf(board, playerId);
    if (!entry) throw Refusal(404, kEntryNotFound, "the player has no score on that board");
    return std::move(*entry);
  });
}

Leaderboards::~Leaderboards() = default;

void Leaderboards::RequireBoard(const std::string& board) const {
  if (std::ranges::count(context.configuration.leaderboards.boards, board) == 0) {
    throw Refusal::NotFound("there is no such leaderboard");
  }
}

void Leaderboards::Reload() {
  ranking->Clear();
  // The columns are reordered to fit `Key`: score, reached, player.
  context.database.ForEachRow(
      "SELECT board, player_id, score, reached FROM leaderboard_scores", {},
      [this](const Database::Row& row) { ranking->Set(row.Text(0), {row.Real(2), row.Integer(3), row.Text(1)}); });
}

void Leaderboards::Submit(const std::string& board, const std::string& playerId, double score) {
  RequireBoard(board);
  const Ranking::Key* old = ranking->Find(board, playerId);
  // Repeating the same score keeps its number, and so its place among equals. A different score
  // replaces the old one even when it is lower.
  if (old && old->score == score) return;
  const int64_t reached = ranking->lastReached + 1;
  // The table is written first: if this throws, the ranking has not changed yet.
  context.database.Execute("INSERT OR REPLACE INTO leaderboard_scores VALUES (?, ?, ?, ?)",
                           {board, playerId, score, reached});
  ranking->Set(board, {score, reached, playerId});
}

LeaderboardScoresPage Leaderboards::Scores(const std::string& board, int limit) const {
  RequireBoard(board);
  const uint16_t most = context.configuration.leaderboards.mostRowsRead;
  if (limit < 1 || limit > most) throw Refusal::BadRequest(fmt::format("a read takes 1 to {} rows", most));
  LeaderboardScoresPage page;
  context.database.ForEachRow(
      "SELECT s.player_id, coalesce(p.name, ''), s.score FROM leaderboard_scores s JOIN players p ON p.id = "
      "s.player_id "
      "WHERE s.board = ? ORDER BY s.score DESC, s.reached, s.player_id LIMIT ?",
      {board, int64_t{limit}}, [&](const Database::Row& row) {
        const double score = row.Real(2);
        // The page's size before the row is added is the row's rank: 0 for the first, as `RankOf`
        // counts too.
        page.results.push_back({.playerId = row.Text(0),
                                .playerName = row.Text(1),
                                .rank = static_cast<int>(page.results.size()),
                                .score = score,
                                .tier = TierOf(board, score)});
      });
  return page;
}

std::optional<LeaderboardEntry> Leaderboards::EntryOf(const std::string& board, const std::string& playerId) const {
  RequireBoard(board);
  const Ranking::Key* key = ranking->Find(board, playerId);
  if (!key) return std::nullopt;
  return LeaderboardEntry{
      .playerId = playerId,
      .playerName =
          context.database.Text("SELECT coalesce(name, '') FROM players WHERE id = ?", {playerId}).value_or(""),
      .rank = ranking->RankOf(board, *key),
      .score = key->score,
      .tier = TierOf(board, key->score)};
}

std::string Leaderboards::TierOf(const std::string& board, double score) const {
  const LeaderboardsConfiguration& configuration = context.configuration.leaderboards;
  if (board != configuration.rankBoard) return "";
  std::string tier;
  // The last tier whose `from` the score reaches wins, so the list has to rise: with tiers from 0,
  // 100 and 200, a score of 150 ends on the second. A score that reaches none gets an empty text.
  for (const RankTierConfiguration& candidate : configuration.rankTiers) {
    if (score >= candidate.from) tier = candidate.id;
  }
  return tier;
}

}  // namespace varnokast
