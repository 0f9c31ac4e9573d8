#include <gtest/gtest.h>

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/campaign/data/dictionary_so_campaing.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/map/stage_point_scroll_map.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "platform/online/client/authentication.h"
#include "platform/scene/preferences.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

SOCampaing& FirstCampaign() { return (*DictionarySOCampaing::Instance)[0]; }

/// From the home screen to the map of the first campaign, by touch.
void OpenFirstCampaignMap(Rig& rig) {
  Hand hand(rig);
  hand.Press("Play");
  hand.Press("Campaign");
  FindByName("CampaignCards")->Child(0).name = "FirstCampaign";
  hand.Press("FirstCampaign/OpenScrollMap");
  rig.RunUntil([] { return FindByName("Stage1") && FindByName("Nature") && FindByName("Nature")->IsActive(); });
  rig.Run(2.5f);
}

/// Taps the stage's point on the map.
void TapStage(Rig& rig, const std::string& point) {
  Hand hand(rig);
  hand.TapWorld(FindByName(point)->Position());
  rig.RunUntil([] { return FindByName("PanelStageDescription")->IsActive(); });
  rig.Run(0.5f);
}

/// What the stage's outcome does once a player has won or lost it.
void EndStage(Rig& rig, bool won) {
  const SOCampaingStage& stage = *PlayerDataFromLobby::Instance->soCampaingStageSelected;
  const RewardsTierConfiguration& reward =
      PlayerDataFromLobby::Instance->GetRewardsTierConfigurationFromCampaingStageSelected();
  PlayerDataFromBattleCampaing& result = *PlayerDataFromBattleCampaing::Instance;
  result.ComeFromCampaingBattle(true);
  result.PlayerWinnerStage(won);
  result.ExperienceGainedInBattle(won ? reward.xp : reward.xp * 3 / 10);
  const bool paid =
      stage.arrayDifficultTiersConfiguration.at(PlayerDataFromLobby::Instance->indexTierDifficultSelected).doneByPlayer;
  result.SoftCurrencyGainedInBattle(won && !paid ? reward.softCurrencyQuantity : 0);
  ScenesLoader::Instance->LoadSceneLobby();
  rig.RunUntil([] {
    return Scenes().Find("LobbyScene") && FindByName("PanelRewardsFromBattle") &&
           FindByName("PanelRewardsFromBattle")->IsActive();
  });
}

TEST(Journey, TheFirstStageIsEnteredFromHomeAndItsProgressOutlivesARestartAndAWipedCache) {
  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  Runtime& firstRun = LaunchGame(rig, "ana");
  WaitForHome(rig);
  OpenFirstCampaignMap(rig);
  EXPECT_FALSE(FindByName("Stage2")->GetComponent<StagePointScrollMap>()->Stage()->HaveAllRequeriments());

  TapStage(rig, "Stage1");
  EXPECT_EQ(Hand(rig).TextOf("MissionName"), FirstCampaign().arraySoCampaingStages[0]->StageName());
  Hand(rig).Press("Tier1");
  rig.RunUntil(WaitingStartGame::BattleHasStarted, 60);
  EXPECT_EQ(PlayerDataFromLobby::Instance->battleModeSelected, BattleMode::BattleCampaign);
  EXPECT_EQ(PlayerDataFromLobby::Instance->indexTierDifficultSelected, 1);

  EndStage(rig, true);
  const std::string player = Authentication::Current().PlayerId();
  const Reward paid = services->configuration.campaigns.at(0).stages.at(0).tiers.at(1);
  rig.RunUntil([&] { return services->balances.Of(player, kSoftCurrencyId) == paid.softCurrency; });
  EXPECT_TRUE(FindByName("PanelScrollMapView")->IsActive());
  EXPECT_TRUE(FirstCampaign().arraySoCampaingStages[0]->arrayDifficultTiersConfiguration[1].doneByPlayer);
  EXPECT_TRUE(FirstCampaign().arraySoCampaingStages[1]->HaveAllRequeriments());
  Hand(rig).Press("Claim");
  rig.Run(4);
  rig.Stop(firstRun);

  const auto expectProgress = [&] {
    WaitForHome(rig);
    const SOCampaing& campaign = FirstCampaign();
    EXPECT_TRUE(campaign.arraySoCampaingStages[0]->arrayDifficultTiersConfiguration[1].doneByPlayer);
    EXPECT_FALSE(campaign.arraySoCampaingStages[0]->arrayDifficultTiersConfiguration[0].doneByPlayer);
    OpenFirstCampaignMap(rig);
    TapStage(rig, "Stage2");
    EXPECT_EQ(Hand(rig).TextOf("MissionName"), campaign.arraySoCampaingStages[1]->StageName());
  };
  Runtime& secondRun = LaunchGame(rig, "ana");
  expectProgress();
  EXPECT_EQ(Prefs().GetInt("LoadDataCampaignFromCloudCode", 1), 0);
  Prefs().DeleteAll();
  rig.Stop(secondRun);

  LaunchGame(rig, "ana");
  expectProgress();
  EXPECT_EQ(Prefs().GetInt("LoadDataCampaignFromCloudCode", 1), 0);
  EXPECT_EQ(services->balances.Of(player, kSoftCurrencyId), paid.softCurrency);
}

}  // namespace
}  // namespace varnokast
