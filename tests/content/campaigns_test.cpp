/*
 * Holds the shipped campaigns against the figures that the services are configured with. It starts
 * a Rig, loads the lobby scene and walks two lists side by side by index: the campaigns of
 * DictionarySOCampaing and those of ServicesConfiguration. The order of campaigns, stages and
 * tiers must therefore be the same in both. The sizes are asserted before an index is used on the
 * services' side.
 */
#include <gmock/gmock.h>

#include "content/checks.h"
#include "game/campaign/data/dictionary_so_campaing.h"
#include "game/campaign/map/scroll_map_campaing.h"
#include "platform/scene/scenes.h"
#include "services/configuration/services_configuration.h"
#include "support/rig.h"

namespace varnokast {
namespace {

class ShippedCampaigns : public ContentTest {};

TEST_F(ShippedCampaigns, PayInTheServicesWhatTheirTiersPromiseAndHaveAPointForEachStage) {
  Rig rig;
  rig.Start();
  Scenes().LoadNow("LobbyScene");
  const std::vector<Ref<SOCampaing>>& campaigns = DictionarySOCampaing::Instance->ArraySoCampaing();
  const ServicesConfiguration services = ServicesConfiguration::Load();
  // An ASSERT, since the loop indexes the services' list with the game's count; a shorter one
  // would be read past its end.
  ASSERT_EQ(services.campaigns.size(), campaigns.size());
  for (size_t campaign = 0; campaign < campaigns.size(); ++campaign) {
    const std::vector<Ref<SOCampaingStage>>& stages = campaigns[campaign]->arraySoCampaingStages;
    ASSERT_EQ(services.campaigns[campaign].stages.size(), stages.size()) << "campaign " << campaign;
    for (size_t stage = 0; stage < stages.size(); ++stage) {
      const std::vector<RewardsTierConfiguration>& rewards = stages[stage]->arrayRewardTiersConfiguration;
      const std::vector<Reward>& paid = services.campaigns[campaign].stages[stage].tiers;
      EXPECT_EQ(stages[stage]->arrayDifficultTiersConfiguration.size(), 3u) << campaign << " " << stage;
      ASSERT_EQ(paid.size(), rewards.size()) << campaign << " " << stage;
      for (size_t tier = 0; tier < paid.size(); ++tier) {
        EXPECT_EQ(paid[tier].experience, rewards[tier].xp) << campaign << " " << stage << " " << tier;
        EXPECT_EQ(paid[tier].softCurrency, rewards[tier].softCurrencyQuantity)
            << campaign << " " << stage << " " << tier;
      }
      // The last check that a closed campaign gets as well; those below are for available ones.
      EXPECT_FALSE(stages[stage]->arraySoObjectivesCampaingStage.empty()) << campaign << " " << stage;
    }
    // A campaign that is not available may lack a map.
    if (!campaigns[campaign]->avaible) continue;
    const Ref<ScrollMapCampaing>& map = campaigns[campaign]->prefabScrollMapCampaing;
    ASSERT_TRUE(map) << "campaign " << campaign;
    // Points are matched by count: a campaign of five stages needs exactly five children under
    // "Points".
    EXPECT_EQ(map->GetObject().Find("Points")->Children().size(), stages.size()) << "campaign " << campaign;
  }
  EXPECT_THAT(campaigns, testing::Contains(testing::Truly([](const Ref<SOCampaing>& c) { return !c->avaible; })));
}

}  // namespace
}  // namespace varnokast
