#pragma once

#include "game/battle_setup/play_modes/battle_mode.h"
#include "game/core/persistent.h"

namespace varnokast {

struct BattleRewards {
  int xpGainedInBattle = 0;
  int softCurrencyGainedInBattle = 0;
  int16_t eloGainedInBattle = 0;
  bool won = false;
};

/// Brings the results of a battle against other players back to the home screen. They are dropped if any other scene is
/// loaded first.
class PlayerDataFromBattlePvp : public Persistent<PlayerDataFromBattlePvp> {
 public:
  /// Set it when results are waiting.
  bool comeFromPvpBattle = false;
  BattleRewards rewards;
  /// Pairs of a quest's id and its progress.
  std::vector<uint16_t> arrayPlayerMissionProgress;

 private:
  void OnKept() override;
  void OnSceneLoaded(Scene& scene);

  AUTHORED(PlayerDataFromBattlePvp, Persistent, ())
};

}  // namespace varnokast
