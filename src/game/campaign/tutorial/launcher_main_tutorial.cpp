/*
 * Answers a launch request by reading a stored flag: either it raises the finished event, or it
 * fills in the lobby record and loads the battle preparation scene offline. Starting the tutorial
 * does not set the flag; that is left to callers of SetMainTutorialFinished.
 */
#include "game/campaign/tutorial/launcher_main_tutorial.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/campaign/data/so_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

constexpr char kMainTutorialFinished[] = "MainTutorialFinished";

}  // namespace

// A device with no stored value reads 0 and counts as not finished.
bool LauncherMainTutorial::MainTutorialFinished() { return Prefs().GetInt(kMainTutorialFinished, 0) == 1; }

void LauncherMainTutorial::SetMainTutorialFinished(bool finished) {
  Prefs().SetInt(kMainTutorialFinished, finished ? 1 : 0);
}

void LauncherMainTutorial::OnEnable() {
  seLaunchMainTutorial->Subscribe({this, &LauncherMainTutorial::OnLaunchMainTutorial});
}

void LauncherMainTutorial::OnDisable() { seLaunchMainTutorial->UnsubscribeAllOf(this); }

Sequence LauncherMainTutorial::CouLaunchMainTutorial() {
  // Puts the answer a frame later, outside the event that asked for it.
  co_await NextFrame();
  if (MainTutorialFinished()) {
    seMainTutorialFinished->ExecuteEvent();
    co_return;
  }
  Log("The first launch starts the tutorial");
  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  // The whole choice is written before the scene loads, because battle code such as TimerCountDown
  // reads its difficulty from this record.
  lobby.comeFromCampaingStageMainTutorial = true;
  lobby.soCampaingSelectedByPlayer = soCampaingMainTutorial;
  lobby.soCampaingStageSelected = soCampaingStageMainTutorial;
  lobby.indexTierDifficultSelected = 0;
  lobby.battleModeSelected = BattleMode::BattleCampaign;
  GameIsOnline::Instance->SetOfflineMode();
  ScenesLoader::Instance->LoadSceneBattlePreparationLoad();
}

}  // namespace varnokast
