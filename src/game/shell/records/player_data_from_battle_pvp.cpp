/*
 * Waits for the first scene loaded after a battle and, if it is the lobby, shows the rewards and
 * passes the result on to the leaderboards, the player's summary and the quests. The handler does
 * nothing until `comeFromPvpBattle` is set. The battle mode comes from `PlayerDataFromLobby` and
 * is reset after its last use, so a step that depends on it must come before the reset.
 */
#include "game/shell/records/player_data_from_battle_pvp.h"

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/account/leaderboards/leader_boards_manager.h"
#include "game/account/start_up/player_data_from_cloud_save.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/rewards/panel_rewards_from_battle.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

void PlayerDataFromBattlePvp::OnKept() { Scenes().onSceneLoaded.Add({this, &PlayerDataFromBattlePvp::OnSceneLoaded}); }

void PlayerDataFromBattlePvp::OnSceneLoaded(Scene& scene) {
  // Flag, rewards and progress are all taken out before the scene's name is checked, so nothing is
  // left over for a later load.
  if (!std::exchange(comeFromPvpBattle, false)) return;
  const BattleRewards gained = std::exchange(rewards, {});
  const std::vector<uint16_t> progress = std::exchange(arrayPlayerMissionProgress, {});
  if (scene.Name() != "LobbyScene") return;

  // A reference, so the reset to `None` below changes the lobby's own field.
  BattleMode& mode = PlayerDataFromLobby::Instance->battleModeSelected;
  if (mode != BattleMode::BattleCustom && gained.paidWhenBattleEnds) {
    PanelInformation::Instance->ShowInformation(localizedStringPaidWhenBattleEnds.Get());
  } else if (mode != BattleMode::BattleCustom) {
    PanelRewardsFromBattle::Instance->SetupValuesFromRankedBattle1vp1(
        gained.xpGainedInBattle, gained.softCurrencyGainedInBattle, gained.eloGainedInBattle);
  }
  // The board of the mode just played has changed, so the next look reads it again.
  if (LeaderBoardsManager::Instance) {
    LeaderBoardsManager& boards = *LeaderBoardsManager::Instance;
    if (mode == BattleMode::Battle1vs1) boards.NewScoreInBattle1vs1();
    if (mode == BattleMode::Battle2vs2) boards.NewScoreInBattle2vs2();
    if (mode == BattleMode::BattlePvpAll) boards.NewScoreInBattlePvpAll();
    if (mode == BattleMode::BattleRoyal) boards.NewScoreInBattleRoyale();
  }
  // The services count the battles that pay, which the summary read at the login does not hold yet.
  const bool counted =
      mode == BattleMode::Battle1vs1 || mode == BattleMode::Battle2vs2 || mode == BattleMode::BattlePvpAll;
  // `BattleRoyal` is not among the counted modes, though its board is refreshed above.
  if (counted && PlayerDataFromCloudSave::Instance) PlayerDataFromCloudSave::Instance->CountBattle(gained.won);
  mode = BattleMode::None;
  // Testing `index + 1` leaves out an unpaired last entry: {7, 2, 9} makes one call, with 7 and 2,
  // and an empty list makes none.
  for (size_t index = 0; index + 1 < progress.size(); index += 2) {
    PlayerCloudDataManager::Instance->AddQuestProgress(progress[index], progress[index + 1]);
  }
}

}  // namespace varnokast
