/*
 * Measures how long the two calls behind the boards panel take together, in milliseconds at the
 * 99th percentile. A first services process creates the database and the reader's account, and its
 * block ends before the rows are written straight into its file. A second process then starts on
 * the same folder and answers the timed calls, with the token that the first one gave.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/base/codec.h"
#include "platform/online/protocol/leaderboards.h"
#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"
#include "services/storage/database.h"
#include "support/rig.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

/// What the boards panel reads of a board of 100,000 players: the top 100 and the reader's own entry, from the middle
/// of the board, over HTTP from the real services, which built their ranking from the database when they started.
void ReadALargeBoard(benchmark::State& state) {
  constexpr int kPlayers = 100000;
  const TemporaryFolder folder;
  SignInReply reader;
  {
    ServicesProcess services(folder.Path());
    reader =
        FromJson<SignInReply>(
            services.Post(paths::kSignInAnonymously, fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", 7))
                .body)
            .value();
  }
  if (reader.playerId.empty()) return state.SkipWithError("the reader could not sign in");
  {
    Database database(folder.Path() + "/services.sqlite");
    database.Transact([&] {
      for (int index = 0; index < kPlayers; ++index) {
        const std::string id = fmt::format("bench-{:06}", index);
        database.Execute("INSERT INTO players (id, name) VALUES (?, ?)", {id, fmt::format("Jugador#{:06}", index)});
        // 7919 and 2500 share no factor, so the scores spread evenly over 500 to 2999, each held
        // by 40 of these players; index 1 gets 500 + 419 = 919.
        database.Execute("INSERT INTO leaderboard_scores VALUES ('LeaderBoardBattle1vs1', ?, ?, ?)",
                         {id, 500.0 + (index * 7919 % 2500), int64_t{index + 1}});
      }
      // 1249 of the scores lie above 1750, so 49,960 players score higher than the reader, well
      // inside the ranks that the check below accepts.
      database.Execute("INSERT INTO leaderboard_scores VALUES ('LeaderBoardBattle1vs1', ?, 1750, ?)",
                       {reader.playerId, int64_t{kPlayers + 1}});
    });
    database.Commit();
    database.Sync();
  }
  // The rows must be in the file by now, or this process would rank a board without them.
  ServicesProcess services(folder.Path());
  const std::string top = R"({"leaderboardId": "LeaderBoardBattle1vs1", "limit": 100})";
  const std::string own = R"({"leaderboardId": "LeaderBoardBattle1vs1"})";
  const auto read = [&] {
    const HttpResponse page = services.Post(paths::kLeaderboardScores, top, reader.accessToken);
    const HttpResponse entry = services.Post(paths::kLeaderboardPlayerEntry, own, reader.accessToken);
    const auto rows = FromJson<LeaderboardScoresPage>(page.body);
    const auto mine = FromJson<LeaderboardEntry>(entry.body);
    return rows && rows->results.size() == 100 && mine && mine->rank > 40000 && mine->rank < 60000;
  };
  // This untimed read stops the run on a wrong board before anything is measured.
  if (!read()) return state.SkipWithError("the board could not be read");
  std::vector<double> spent;
  bool sound = true;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    sound &= read();
    spent.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
  }
  if (!sound) return state.SkipWithError("a read failed");
  std::ranges::sort(spent);
  // With 1000 iterations this is spent[990], which nine samples follow.
  state.counters["leaderboard_read_ms"] = spent[spent.size() * 99 / 100];
}
BENCHMARK(ReadALargeBoard)->Name("leaderboard_read_ms")->Iterations(1000);

}  // namespace
}  // namespace varnokast
