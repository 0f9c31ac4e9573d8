/*
 * Fetches leaderboard pages and keeps one for each mode. The public getters only choose the mode's
 * fields, board id, row count and log prefix; one shared coroutine does the work. A flag decides
 * between the kept page and a new read.
 */
#include "game/account/leaderboards/leader_boards_manager.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "platform/online/client/leaderboards.h"

namespace varnokast {
namespace {

constexpr int kRowsOf1vs1 = 100;
constexpr int kRowsOfOthers = 50;

}  // namespace

// The references point at members, so the manager must outlive the task. `id` and `failure` are
// taken by value because the getters return the task at once, and temporaries made for the call
// are gone before a suspended read resumes.
Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::Read(std::optional<LeaderboardEntry>& playerEntry,
                                                                     std::optional<LeaderboardScoresPage>& page,
                                                                     bool& loaded, std::string id, int rows,
                                                                     std::string failure) {
  if (loaded) co_return page;
  PanelLoadDataFromServer::Open();
  try {
    // A player with no entry yet gets no list: the board's first-battle text says why.
    playerEntry = co_await GetPlayerScore(id);
    page = co_await GetScores(id, rows);
    // Reached only if neither request threw. After a failure the flag stays false, so the next
    // call tries again, while this one returns the page of an earlier read if there is one.
    loaded = true;
  } catch (const ServiceError& error) {
    // Having played no battle of the mode yet is no fault.
    if (error.reason == kEntryNotFound) {
      LogWarning("{}{}", failure, error.what());
    } else {
      LogError("{}{}", failure, error.what());
    }
  }
  PanelLoadDataFromServer::Close();
  co_return page;
}

Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::GetListRanksBattle1vs1() {
  return Read(playerEntryBattle1vs1, leaderboardScoresPageBattle1vs1, leaderBoardRankListBattle1vs1Loaded,
              LeaderBoardBattle1vs1, kRowsOf1vs1, "GetListRanksBattle1vs1 : ");
}

Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::GetListRanksBattle2vs2() {
  return Read(playerEntryBattle2vs2, leaderboardScoresPageBattle2vs2, leaderBoardRankListBattle2vs2Loaded,
              LeaderBoardBattle2vs2, kRowsOfOthers, "GetListRanksBattle2vs2 : ");
}

Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::GetListRanksBattlePvpAll() {
  return Read(playerEntryBattlePvpAll, leaderboardScoresPageBattlePvpAll, leaderBoardRankListBattlePvpAllLoaded,
              LeaderBoardBattlePvpAll, kRowsOfOthers, "GetListRanksBattlePvpAll : ");
}

Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::GetListRanksBattleRoyal() {
  return Read(playerEntryBattleRoyale, leaderboardScoresPageBattleRoyal, leaderBoardRankListBattleRoyaleLoaded,
              LeaderBoardBattleRoyale, kRowsOfOthers, "GetListRanksBattleRoyal : ");
}

}  // namespace varnokast
