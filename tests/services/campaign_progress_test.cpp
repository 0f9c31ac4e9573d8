/*
 * Reports finished campaign tiers to the services through their request handler and checks what is
 * paid, what is stored and what is refused. The fixture signs in two new players, Ana and Bruno,
 * so that one can act while the other shows that nothing spilled over. A report goes in through
 * Done and the record is read back through Progress, while balances and experience are read
 * straight from the services, so that a reply of 200 is not taken as proof of a payment.
 */
#include <gmock/gmock.h>

#include "game/campaign/data/wrapper_campaing.h"
#include "platform/online/protocol/paths.h"
#include "support/expect_log.h"
#include "support/rig.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

class CampaignServices : public testing::Test {
 protected:
  // A fresh random secret makes a new account for each call. The doubled braces are how fmt writes
  // a literal brace, and the dereference presumes that the sign-in succeeded.
  SignInReply NewPlayer() {
    const std::string proof = fmt::format(R"({{"secret": "{}", "createAccount": true}})", RandomHex(20));
    return *FromJson<SignInReply>(services.Handle({HttpMethod::Post, paths::kSignInAnonymously, "", proof}).body);
  }

  HttpResponse Call(const SignInReply& player, const char* function, const std::string& arguments) {
    return services.Handle(
        {HttpMethod::Post, paths::CloudModule(kVarnokastBackend, function), player.accessToken, arguments});
  }

  HttpResponse Done(const SignInReply& player, int campaign, int stage, int tier) {
    return Call(player, "DoneDifficultTierCampaignStage",
                fmt::format(R"({{"argCampaignId": {}, "argCampaignStageId": {}, "argDifficultTierIndex": {}}})",
                            campaign, stage, tier));
  }

  // The argument's name here is argCampaingId, spelled otherwise than in Done. The two can't be
  // made alike in the test alone: the last test sends argCampaignId to this call and expects 400.
  WrapperCampaing Progress(const SignInReply& player, int campaign) {
    const HttpResponse reply = Call(player, "GetDataCampaignId", fmt::format(R"({{"argCampaingId": {}}})", campaign));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return FromJson<WrapperCampaing>(reply.body).value();
  }

  // The order of these members matters: the services live in the rig, and the players'
  // initialisers already call them.
  Rig rig;
  Services& services = *rig.Shared<TestServices>();
  SignInReply ana = NewPlayer();
  SignInReply bruno = NewPlayer();
};

TEST_F(CampaignServices, ATiersFirstWinPaysOnceAndIsTheReportersAlone) {
  const Reward reward = services.configuration.campaigns.at(0).stages.at(1).tiers.at(2);
  ASSERT_GT(reward.softCurrency, 0);
  // Reporting a tier again is accepted but pays nothing more: after three replies of 200 the
  // balance holds one reward, not three.
  for (int report = 0; report < 3; ++report) EXPECT_EQ(Done(ana, 0, 1, 2).status, 200);
  EXPECT_EQ(services.balances.Of(ana.playerId, kSoftCurrencyId), reward.softCurrency);
  EXPECT_EQ(services.results.ExperienceOf(ana.playerId), reward.experience);

  const WrapperCampaing progress = Progress(ana, 0);
  ASSERT_EQ(progress.arrayCampaignStages.size(), services.configuration.campaigns[0].stages.size());
  // The third tier is done while the first two are not, so tiers may be won in any order and one
  // doesn't mark those below it.
  EXPECT_THAT(progress.arrayCampaignStages[1].arrayDoneByPlayer, testing::ElementsAre(false, false, true));
  EXPECT_THAT(progress.arrayCampaignStages[0].arrayDoneByPlayer, testing::Each(false));
  EXPECT_EQ(progress.arrayCampaignStages[1].arraySoftCurrencyReward.at(2), reward.softCurrency);

  for (const WrapperCampaingStage& stage : Progress(bruno, 0).arrayCampaignStages) {
    EXPECT_THAT(stage.arrayDoneByPlayer, testing::Each(false));
  }
  EXPECT_EQ(services.balances.Of(bruno.playerId, kSoftCurrencyId), 0);
}

TEST_F(CampaignServices, IndicesOutsideTheCampaignsAreRefusedAndPayNothing) {
  const int campaigns = static_cast<int>(services.configuration.campaigns.size());
  const int stages = static_cast<int>(services.configuration.campaigns[0].stages.size());
  const int tiers = static_cast<int>(services.configuration.campaigns[0].stages[0].tiers.size());
  // Each size is the first index past the end, so it must be refused just as -1 is. The last
  // campaign is a valid id but has no stages, which makes its stage 0 out of range too.
  for (const auto& [campaign, stage, tier] :
       {std::tuple(-1, 0, 0), {campaigns, 0, 0}, {0, stages, 0}, {0, 0, tiers}, {0, 0, -1}, {campaigns - 1, 0, 0}}) {
    EXPECT_EQ(Done(ana, campaign, stage, tier).status, 400) << campaign << " " << stage << " " << tier;
  }
  EXPECT_EQ(Call(ana, "DoneDifficultTierCampaignStage",
                 R"({"argCampaignId": 0, "argCampaignStageId": -1, "argDifficultTierIndex": 0})")
                .status,
            400);
  EXPECT_EQ(Call(ana, "GetDataCampaignId", R"({"argCampaingId": 99})").status, 400);
  EXPECT_EQ(Call(ana, "GetDataCampaignId", R"({"argCampaignId": 0})").status, 400);
  EXPECT_EQ(services.balances.Of(ana.playerId, kSoftCurrencyId), 0);
  // A campaign without stages is still answered with 200 and an empty list, unlike an id outside
  // the campaigns.
  EXPECT_TRUE(Progress(ana, campaigns - 1).arrayCampaignStages.empty());
}

}  // namespace
}  // namespace varnokast
