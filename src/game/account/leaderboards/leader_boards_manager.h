#pragma once

#include "game/core/persistent.h"
#include "platform/online/protocol/leaderboards.h"

namespace varnokast {

/// Reads the boards of the modes against other players, and keeps what it read until a battle of that mode is played.
class LeaderBoardsManager : public Persistent<LeaderBoardsManager> {
 public:
  static constexpr char LeaderBoardBattle1vs1[] = "LeaderBoardBattle1vs1";
  static constexpr char LeaderBoardBattle2vs2[] = "LeaderBoardBattle2vs2";
  static constexpr char LeaderBoardBattlePvpAll[] = "LeaderBoardBattlePvpAll";
  static constexpr char LeaderBoardBattleRoyale[] = "LeaderBoardBattleRoyale";

  /// The page kept of a mode, read again unless it is still good; none when none could ever be read.
  Task<std::optional<LeaderboardScoresPage>> GetListRanksBattle1vs1();
  Task<std::optional<LeaderboardScoresPage>> GetListRanksBattle2vs2();
  Task<std::optional<LeaderboardScoresPage>> GetListRanksBattlePvpAll();
  Task<std::optional<LeaderboardScoresPage>> GetListRanksBattleRoyal();

  // A battle of the mode has changed its board.
  void NewScoreInBattle1vs1() { leaderBoardRankListBattle1vs1Loaded = false; }
  void NewScoreInBattle2vs2() { leaderBoardRankListBattle2vs2Loaded = false; }
  void NewScoreInBattlePvpAll() { leaderBoardRankListBattlePvpAllLoaded = false; }
  void NewScoreInBattleRoyale() { leaderBoardRankListBattleRoyaleLoaded = false; }

 private:
  /// Reads the player's own entry, then the top `rows` of the board, into what is kept of it. `failure` starts the
  /// log line of an error.
  Task<std::optional<LeaderboardScoresPage>> Read(std::optional<LeaderboardEntry>& playerEntry,
                                                  std::optional<LeaderboardScoresPage>& page, bool& loaded,
                                                  std::string id, int rows, std::string failure);

  std::optional<LeaderboardEntry> playerEntryBattle1vs1;
  std::optional<LeaderboardEntry> playerEntryBattle2vs2;
  std::optional<LeaderboardEntry> playerEntryBattlePvpAll;
  std::optional<LeaderboardEntry> playerEntryBattleRoyale;
  std::optional<LeaderboardScoresPage> leaderboardScoresPageBattle1vs1;
  std::optional<LeaderboardScoresPage> leaderboardScoresPageBattle2vs2;
  std::optional<LeaderboardScoresPage> leaderboardScoresPageBattlePvpAll;
  std::optional<LeaderboardScoresPage> leaderboardScoresPageBattleRoyal;
  bool leaderBoardRankListBattle1vs1Loaded = false;
  bool leaderBoardRankListBattle2vs2Loaded = false;
  bool leaderBoardRankListBattlePvpAllLoaded = false;
  bool leaderBoardRankListBattleRoyaleLoaded = false;

  AUTHORED(LeaderBoardsManager, Persistent, ())
};

}  // namespace varnokast
