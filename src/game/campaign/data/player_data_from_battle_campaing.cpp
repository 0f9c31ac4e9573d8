/*
 * Applies the result of a campaign battle once the lobby scene has loaded. The battle leaves its
 * figures in the fields and sets comeFromCampaingBattle; the scene handler then either ends the
 * main tutorial or opens the map and handles a win or a loss. The figures are reset last, because
 * the rewards panel reads them on the way.
 */
#include "game/campaign/data/player_data_from_battle_campaing.h"

#include "game/campaign/data/campaign_cloud_code.h"
#include "game/campaign/data/dictionary_so_campaing.h"
#include "game/campaign/map_screen/panel_scroll_map_view.h"
#include "game/campaign/tutorial/launcher_main_tutorial.h"
#include "game/progression/rewards/panel_rewards_from_battle.h"
#include "game/shell/home/camera_setup_scroll_map_main_screen.h"
#include "game/shell/home/panel_home.h"
#include "game/shell/home/panel_list_empires.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

void PlayerDataFromBattleCampaing::OnKept() {
  Scenes().onSceneLoaded.Add({this, &PlayerDataFromBattleCampaing::OnSceneLoaded});
}

void PlayerDataFromBattleCampaing::OnSceneLoaded(Scene& scene) {
  if (scene.Name() != NameLobbyScene || !comeFromCampaingBattle) return;
  // Cleared at once, so that a later visit to the lobby without a battle does not apply the result
  // again.
  comeFromCampaingBattle = false;
  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  lobby.battleModeSelected = BattleMode::None;
  // After the tutorial stage the player goes on to choose an empire: no tier is marked, no rewards
  // panel is filled and no map is created.
  if (lobby.comeFromCampaingStageMainTutorial) {
    lobby.comeFromCampaingStageMainTutorial = false;
    LauncherMainTutorial::SetMainTutorialFinished(true);
    PanelListEmpires::Instance->showEmpiresOnlyToSelect = true;
    PanelHome::Instance->ButtonEmpires();
  } else {
    PanelScrollMapView::Instance->OpenPanel();
    PanelHome::Instance->ClosePanel();
    if (playerWinnerStage) {
      DoneDifficultTierOfCampaingStageSelected();
    } else {
      FailDifficultTierOfCampaingStageSelected();
    }
    CameraSetupScrollMapMainScreen::Instance->SetupCameraScrollMap();
  }
  playerWinnerStage = false;
  experienceGainedInBattle = 0;
  softCurrencyGainedInBattle = 0;
}

void PlayerDataFromBattleCampaing::DoneDifficultTierOfCampaingStageSelected() {
  const PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  DifficultTierConfiguration& tier =
      lobby.soCampaingStageSelected->arrayDifficultTiersConfiguration.at(lobby.indexTierDifficultSelected);
  // Only the first win of a tier is saved and reported; winning it again still leads to the
  // rewards and the map below.
  if (!tier.doneByPlayer) {
    tier.doneByPlayer = true;
    lobby.soCampaingSelectedByPlayer->SaveDataCampaignPlayerPrefs();
    CampaignCloudCode::Instance->DoneDifficultTierCampaignStageCloudCode();
  }
  // A win ends like a loss, with the rewards panel and a new map. The tier is marked before this,
  // so the map is created with the win already counted.
  FailDifficultTierOfCampaingStageSelected();
}

void PlayerDataFromBattleCampaing::FailDifficultTierOfCampaingStageSelected() {
  PanelRewardsFromBattle::Instance->SetupValuesFromCampaingBattle(experienceGainedInBattle, softCurrencyGainedInBattle);
  DictionarySOCampaing::Instance->CreateScrollMapCampaing(*PlayerDataFromLobby::Instance->soCampaingSelectedByPlayer);
}

}  // namespace varnokast
