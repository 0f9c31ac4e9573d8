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
  void NewScoreInBattle1vs1() { battle1vs1.loaded = false; }
  void NewScoreInBattle2vs2() { battle2vs2.loaded = false; }
  void NewScoreInBattlePvpAll() { battlePvpAll.loaded = false; }
  void NewScoreInBattleRoyale() { battleRoyale.loaded = false; }

  bool Loaded1vs1() const { return battle1vs1.loaded; }

 private:
  /// What is kept of one board.
  struct Board {
    std::optional<LeaderboardEntry> playerEntry;
    std::optional<LeaderboardScoresPage> page;
    bool loaded = false;
  };

  /// `name` goes into the log of a failure.
  Task<std::optional<LeaderboardScoresPage>> Read(Board LeaderBoardsManager::* kept, std::string id, int rows,
                                                  std::string name);

  Board battle1vs1;
  Board battle2vs2;
  Board battlePvpAll;
  Board battleRoyale;

  AUTHORED(LeaderBoardsManager, Persistent, ())
};

}  // namespace varnokast
