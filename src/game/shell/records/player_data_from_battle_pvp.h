#pragma once

#include "game/battle_setup/play_modes/battle_mode.h"
#include "game/core/persistent.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

struct BattleRewards {
  int xpGainedInBattle = 0;
  int softCurrencyGainedInBattle = 0;
  int16_t eloGainedInBattle = 0;
  bool won = false;
  /// For a player beaten while the others fought on, in a battle that pays: the services pay him, by the same rules
  /// as everyone, only once it ends, so the numbers above are not yet his.
  bool paidWhenBattleEnds = false;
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
  /// Told at home in place of the rewards when they are paid only once the battle ends.
  LocalizedText localizedStringPaidWhenBattleEnds;

 private:
  void OnKept() override;
  void OnSceneLoaded(Scene& scene);

  AUTHORED(PlayerDataFromBattlePvp, Persistent, (localizedStringPaidWhenBattleEnds))
};

}  // namespace varnokast
