/*
 * Checks how campaign progress is written, read back, counted and kept in step with the online
 * service. The first two tests work on a small campaign built in memory. The others share a
 * fixture that starts and stops the game several times against one set of test services, so what
 * the service holds outlasts each run, while the phone's own record can be wiped or made to look
 * like another player's. A static flag tells the launch helper not to wait for a load that is
 * meant to fail.
 */
#include <gmock/gmock.h>

#include "game/campaign/data/campaign_cloud_code.h"
#include "game/campaign/data/dictionary_so_campaing.h"
#include "game/campaign/map_screen/panel_campaing_selection.h"
#include "game/campaign/map_screen/panel_stage_description.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/online/client/authentication.h"
#include "platform/scene/preferences.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::ElementsAre;

std::vector<bool> Flags(const SOCampaingStage& stage) {
  std::vector<bool> flags;
  for (const DifficultTierConfiguration& tier : stage.arrayDifficultTiersConfiguration)
    flags.push_back(tier.doneByPlayer);
  return flags;
}

/// Two stages, the second requiring the first, with the given numbers of tiers.
SOCampaing& TwoStages(size_t firstTiers, size_t secondTiers) {
  SOCampaing& campaign = MakeAsset<SOCampaing>();
  for (const size_t tiers : {firstTiers, secondTiers}) {
    SOCampaingStage& stage = MakeAsset<SOCampaingStage>();
    stage.arrayDifficultTiersConfiguration.resize(tiers);
    for (size_t tier = 0; tier < tiers; ++tier) {
      // Rewards grow with the tier: 100 xp and 50 currency for tier 0, 150 and 75 for tier 1, 200
      // and 100 for tier 2. The written record below repeats these figures.
      stage.arrayRewardTiersConfiguration.push_back(
          {.xp = 100 + 50 * static_cast<int>(tier), .softCurrencyQuantity = 50 + 25 * static_cast<int>(tier)});
    }
    campaign.arraySoCampaingStages.push_back(stage);
  }
  campaign.arraySoCampaingStages[1]->arraySOCampaingStageCompletedRequeriment.push_back(
      campaign.arraySoCampaingStages[0]);
  // Numbering comes after both stages are in place; the record then names the required first stage
  // by its id, 0.
  DictionarySOCampaing::Number(std::array{Ref<SOCampaing>(campaign)});
  return campaign;
}

TEST(CampaignRecord, IsWrittenCompactlyAndReadBackWithWhatDoesNotFitLeftNotDone) {
  Rig rig;
  rig.Start();
  SOCampaing& campaign = TwoStages(2, 2);
  campaign.arraySoCampaingStages[0]->arrayDifficultTiersConfiguration[0].doneByPlayer = true;
  EXPECT_EQ(campaign.BuildJSONToSaveData(),
            R"({"arrayCampaignStages":[{"arrayDoneByPlayer":[true,false],"arrayXp":[100,150],)"
            R"("arraySoftCurrencyReward":[50,75],"arraySoCampaignStageIdCompletedRequeriment":[]},)"
            R"({"arrayDoneByPlayer":[false,false],"arrayXp":[100,150],"arraySoftCurrencyReward":[50,75],)"
            R"("arraySoCampaignStageIdCompletedRequeriment":[0]}]})");
  // One tier won in the required stage is enough, though its other tier is still open.
  EXPECT_TRUE(campaign.arraySoCampaingStages[1]->HaveAllRequeriments());

  // Builds a record that holds flags alone; rewards and requirements stay empty, as reading
  // progress back does not need them here.
  const auto record = [](std::vector<std::vector<bool>> stages) {
    WrapperCampaing wrapper;
    for (std::vector<bool>& flags : stages) wrapper.arrayCampaignStages.push_back({.arrayDoneByPlayer = flags});
    return wrapper;
  };
  struct Case {
    WrapperCampaing wrapper;
    std::vector<bool> first, second;
    bool fits;
  };
  // A record with fewer stages than the campaign fits, and the stages it lacks become not done. A
  // surplus stage or a different number of tiers is reported as a misfit, yet the flags that have
  // a place are still taken: {true} for two tiers gives {true, false}.
  for (const Case& example :
       {Case{record({{false, true}, {true, true}}), {false, true}, {true, true}, true},
        Case{record({{true, false}}), {true, false}, {false, false}, true},
        Case{record({{true, false}, {true, false}, {true, true}}), {true, false}, {true, false}, false},
        Case{record({{true}, {false, true}}), {true, false}, {false, true}, false},
        Case{record({{true, true, true}, {}}), {true, true}, {false, false}, false},
        Case{{}, {false, false}, {false, false}, true}}) {
    // Everything is first set to done, so a false flag afterwards proves that the example cleared
    // it and was not left over from the case before.
    campaign.SetupValuesFromWrapper(record({{true, true}, {true, true}}));
    const std::string misfit = campaign.SetupValuesFromWrapper(example.wrapper);
    EXPECT_EQ(misfit.empty(), example.fits) << ToJson(example.wrapper) << ": " << misfit;
    EXPECT_EQ(Flags(*campaign.arraySoCampaingStages[0]), example.first) << ToJson(example.wrapper);
    EXPECT_EQ(Flags(*campaign.arraySoCampaingStages[1]), example.second) << ToJson(example.wrapper);
  }
}

TEST(CampaignRecord, CountsProgressAndOpensStagesAndTiersByWhatIsWon) {
  Rig rig;
  rig.Start();
  SOCampaing& campaign = TwoStages(3, 2);
  SOCampaingStage& first = *campaign.arraySoCampaingStages[0];
  SOCampaingStage& second = *campaign.arraySoCampaingStages[1];
  EXPECT_FALSE(second.HaveAllRequeriments());
  EXPECT_TRUE(PanelStageDescription::CheckIfTierCanBeEnabled(first, 1));
  EXPECT_FALSE(PanelStageDescription::CheckIfTierCanBeEnabled(first, 2));

  first.arrayDifficultTiersConfiguration[2].doneByPlayer = true;
  // Progress counts tiers over the whole campaign, not stages: one of 3 + 2 is 0.2. That one win,
  // in the last tier with the earlier ones open, also unlocks the second stage.
  EXPECT_FLOAT_EQ(campaign.GetPlayerProgressionInCampaing(), 0.2f);
  EXPECT_TRUE(second.HaveAllRequeriments());
  EXPECT_FALSE(campaign.GetIfCampaignIsComplete());
  // Halves go to the even neighbour: 1/8 is 12.5 and shows 12%, while 3/8 is 37.5 and shows 38%.
  // Neither cutting off nor always rounding up would give both.
  for (const auto& [done, shown] : {std::pair(1, "12%"), {3, "38%"}, {4, "50%"}, {0, "0%"}}) {
    EXPECT_EQ(PanelCampaingSelection::ProgressionText(done / 8.0f), shown);
  }
  // A campaign without stages has no tiers to divide by and must still give 0.
  EXPECT_FLOAT_EQ(MakeAsset<SOCampaing>().GetPlayerProgressionInCampaing(), 0);
}

class CampaignStore : public testing::Test {
 protected:
  Runtime& Launch() {
    Runtime& runtime = LaunchGame(rig, "ana");
    WaitForHome(rig);
    // The flag stays true after a failed fetch, so a test that makes one fail sets failing to end
    // this wait at once. The second that follows then gives the other campaigns time to load.
    rig.RunUntil([] { return !CampaignCloudCode::LoadDataCampaignFromCloudCode() || failing; });
    rig.Run(1);
    return runtime;
  }

  static SOCampaingStage& Stage(int campaign, int stage) {
    return *DictionarySOCampaing::Instance->ArraySoCampaing().at(campaign)->arraySoCampaingStages.at(stage);
  }

  std::string Player() const { return Authentication::Current().PlayerId(); }

  /// Marks a tier won as the way back from a battle does, and reports it.
  void Win(int campaign, int stage, int tier) {
    PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
    // The report further down takes no arguments, so the selection has to be in the lobby's data
    // before it is sent. The win is also saved on the phone first, so it does not depend on the
    // service answering.
    lobby.soCampaingSelectedByPlayer = DictionarySOCampaing::Instance->ArraySoCampaing().at(campaign);
    lobby.soCampaingStageSelected = Stage(campaign, stage);
    lobby.indexTierDifficultSelected = tier;
    Stage(campaign, stage).arrayDifficultTiersConfiguration.at(tier).doneByPlayer = true;
    lobby.soCampaingSelectedByPlayer->SaveDataCampaignPlayerPrefs();
    CampaignCloudCode::Instance->DoneDifficultTierCampaignStageCloudCode();
    rig.Run(1);
  }

  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  // Static, so that the captureless condition in Launch can read it. It therefore outlives a test,
  // and a test that sets it must clear it again.
  static inline bool failing = false;
};

TEST_F(CampaignStore, AFetchCutShortIsDoneAgainAndTheOtherCampaignsStillLoad) {
  Runtime& first = Launch();
  const std::string ana = Player();
  // These wins go straight to the service, past the game. With the phone's preferences wiped as
  // well, the next launch can learn of them only by fetching.
  services->campaigns.DoneDifficultTierCampaignStage(ana, 1, 0, 2);
  services->campaigns.DoneDifficultTierCampaignStage(ana, 0, 1, 0);
  Prefs().DeleteAll();
  rig.Stop(first);

  // Fails the fetch of campaign 0 alone, recognised by ":0" in the request body. An empty result
  // lets a request through to the test services.
  services.intercept = [](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (request.path.ends_with("GetDataCampaignId") && request.body.find(":0") != std::string::npos) {
      return HttpResponse{.status = 500, .body = "down"};
    }
    return std::nullopt;
  };
  failing = true;
  ExpectLog expected("GetDataCampaignId 0 Error");
  Runtime& second = Launch();
  EXPECT_THAT(Flags(Stage(1, 0)), ElementsAre(false, false, true));
  EXPECT_THAT(Flags(Stage(0, 1)), ElementsAre(false, false, false));
  // Still marked as to be loaded, which is what makes the next launch fetch again, although
  // campaign 1 arrived.
  EXPECT_TRUE(CampaignCloudCode::LoadDataCampaignFromCloudCode());
  rig.Stop(second);

  services.intercept = {};
  failing = false;
  Launch();
  EXPECT_THAT(Flags(Stage(0, 1)), ElementsAre(true, false, false));
  EXPECT_THAT(Flags(Stage(1, 0)), ElementsAre(false, false, true));
  EXPECT_FALSE(CampaignCloudCode::LoadDataCampaignFromCloudCode());
}

TEST_F(CampaignStore, AReportThatFailsIsSentAgainAtTheNextLoadAndPaysOnce) {
  Runtime& first = Launch();
  const std::string ana = Player();
  services.reachable = false;
  AllowLog unreachable("DoneDifficultTierCampaignStage Error");
  Win(0, 0, 1);
  rig.Run(5);
  // Exactly one report waits, even after five more seconds without a connection.
  EXPECT_EQ(CampaignCloudCode::PendingDoneDifficultTiers().size(), 1u);
  rig.Stop(first);
  services.reachable = true;

  Launch();
  rig.RunUntil([] { return CampaignCloudCode::PendingDoneDifficultTiers().empty(); });
  const Reward reward = services->configuration.campaigns[0].stages[0].tiers[1];
  // The balance equals a single reward for tier 1, so sending the report again did not pay twice.
  EXPECT_EQ(services->balances.Of(ana, kSoftCurrencyId), reward.softCurrency);
  EXPECT_THAT(services->campaigns.GetDataCampaignId(ana, 0).arrayCampaignStages[0].arrayDoneByPlayer,
              ElementsAre(false, true, false));
  EXPECT_THAT(Flags(Stage(0, 0)), ElementsAre(false, true, false));
}

TEST_F(CampaignStore, APlayerNewToThePhoneStartsFromHisOwnProgress) {
  Runtime& first = Launch();
  Win(0, 0, 0);
  services.reachable = false;
  AllowLog unreachable("DoneDifficultTierCampaignStage Error");
  // This win stays on the phone as a waiting report, whereas the one before it reached the
  // service.
  Win(0, 1, 0);
  rig.Stop(first);
  services.reachable = true;

  // As if somebody else had played on this phone last.
  Runtime& second = LaunchGame(rig, "ana");
  Prefs().SetString("PreviousPlayerIdLogin", "somebody else");
  rig.Stop(second);
  Launch();
  // The win known to the service comes back; the unreported one is dropped with the phone's
  // record, and so is its waiting report.
  EXPECT_THAT(Flags(Stage(0, 0)), ElementsAre(true, false, false));
  EXPECT_THAT(Flags(Stage(0, 1)), ElementsAre(false, false, false));
  EXPECT_TRUE(CampaignCloudCode::PendingDoneDifficultTiers().empty());
}

}  // namespace
}  // namespace varnokast
