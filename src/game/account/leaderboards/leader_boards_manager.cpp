#include "game/account/leaderboards/leader_boards_manager.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "platform/online/client/leaderboards.h"

namespace varnokast {
namespace {

constexpr int kRowsOf1vs1 = 100;
constexpr int kRowsOfOthers = 50;

}  // namespace

Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::Read(Board LeaderBoardsManager::* kept, std::string id,
                                                                     int rows, std::string name) {
  Board& board = this->*kept;
  if (board.loaded) co_return board.page;
  PanelLoadDataFromServer::Open();
  try {
    // A player with no entry yet gets no list: the board's first-battle text says why.
    board.playerEntry = co_await GetPlayerScore(id);
    board.page = co_await GetScores(id, rows);
    board.loaded = true;
  } catch (const ServiceError& error) {
    // Having played no battle of the mode yet is no fault.
    if (error.reason == kEntryNotFound) {
      LogWarning("{} : {}", name, error.what());
    } else {
      LogError("{} : {}", name, error.what());
    }
  }
  PanelLoadDataFromServer::Close();
  co_return board.page;
}

Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::GetListRanksBattle1vs1() {
  return Read(&LeaderBoardsManager::battle1vs1, LeaderBoardBattle1vs1, kRowsOf1vs1, "GetListRanksBattle1vs1");
}

Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::GetListRanksBattle2vs2() {
  return Read(&LeaderBoardsManager::battle2vs2, LeaderBoardBattle2vs2, kRowsOfOthers, "GetListRanksBattle2vs2");
}

Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::GetListRanksBattlePvpAll() {
  return Read(&LeaderBoardsManager::battlePvpAll, LeaderBoardBattlePvpAll, kRowsOfOthers, "GetListRanksBattlePvpAll");
}

Task<std::optional<LeaderboardScoresPage>> LeaderBoardsManager::GetListRanksBattleRoyal() {
  return Read(&LeaderBoardsManager::battleRoyale, LeaderBoardBattleRoyale, kRowsOfOthers, "GetListRanksBattleRoyal");
}

}  // namespace varnokast
