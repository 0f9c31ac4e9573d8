/*
 * Checks two ends of the battle pass: how a reward row fills its widgets from a reward asset, and
 * how a progression's JSON reply is read into tiers. The first needs a launched game with the
 * panel open, the second just the parser.
 */
#include <gmock/gmock.h>

#include "game/progression/battle_pass/panel_battlepass.h"
#include "game/progression/battle_pass/so_battle_pass_reward.h"
#include "platform/base/codec.h"
#include "platform/content/content.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_text.h"
#include "support/hand.h"
#include "support/home_screen.h"

namespace varnokast {
namespace {

TEST(BattlePass, ARewardRowShowsTheMarkerOfItsTrackAndThePointsTowardIt) {
  Rig rig;
  LaunchGame(rig);
  WaitForHome(rig);
  PanelBattlepass::Instance->OpenPanel();
  rig.RunUntil([] { return PanelBattlepass::Instance->IsOpen(); });
  const Ref<BattlePassReward> row = Content::Current().Load<BattlePassReward>("progression/battle_pass/reward");
  // One reward of either track, so that both markers are seen shown and hidden; a row that showed
  // both or neither would fail.
  for (const auto& [reward, premium] : {std::pair("gold_1", false), {"frame_3", true}}) {
    SOBattlePassRewardBase& asset =
        Content::Current().Load<SOBattlePassRewardBase>(std::string("progression/battle_pass/rewards/") + reward);
    asset.rewardCurrentPoints = 40;
    BattlePassReward& shown = Instantiate(row, {.parent = PanelBattlepass::Instance->battlePassRewardsContainer});
    // The asset must be set before the step, since the row's widgets are checked right after that
    // single frame.
    shown.refSOBattlePassReward = asset;
    rig.Step();
    EXPECT_EQ(shown.rewardPremiumType->IsActive(), premium) << reward;
    EXPECT_EQ(shown.rewardFreeType->IsActive(), !premium) << reward;
    EXPECT_EQ(shown.textRewardTitle->Text(), asset.rewardTitle);
    EXPECT_EQ(shown.SliderCurrentReward()->Value(), 40);
  }
}

// The reply mixes reward kinds of different shapes, with a null variation and an object as rental
// option. One field that could not be read as sent would leave tiers empty, and the assertion
// stops there before anything is dereferenced.
TEST(BattlePass, AProgressionsReplyReadsWithItsRewardsOfEveryKind) {
  const auto tiers = FromJson<std::vector<BattlePassResponseItem>>(R"([{"step": 2, "points_threshold": 300, "rewards": {
      "progression_points_rewards": [{"progression_id": "p", "progression_key": "season", "progression_name": "Season",
                                      "amount": 50}],
      "progression_reset_rewards": [{"progression_id": "p", "progression_key": "season", "progression_name": "Season"}],
      "asset_rewards": [{"asset_id": 7, "asset_variation_id": null, "asset_rental_option_id": {"days": 3}}]}}])");
  ASSERT_TRUE(tiers);
  ASSERT_EQ(tiers->size(), 1u);
  EXPECT_EQ(tiers->at(0).points_threshold, 300);
  EXPECT_EQ(tiers->at(0).rewards.progression_points_rewards.at(0).amount, 50);
  EXPECT_EQ(tiers->at(0).rewards.asset_rewards.at(0).asset_id, 7);
}

}  // namespace
}  // namespace varnokast
