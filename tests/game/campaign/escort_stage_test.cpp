#include <functional>

#include "game/buildings/economy/player_population.h"
#include "game/buildings/ordering/local_player.h"
#include "game/campaign/conversations/conversation.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/units_utilities.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "support/armies.h"
#include "support/pictures.h"
#include "support/stage_battle.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

/// The escort, on the tier of the test's parameter.
class EscortStage : public testing::TestWithParam<int> {
 protected:
  EscortStage() {}

  /// The column sets off once the opening has been read or skipped.
  void Begin(bool skip) { EndOpeningConversation(battle, skip); }

  std::vector<Ref<Unit>> Mine(const std::string& kind) const { return UnitsInSeat(0, kind); }

  void Look(Vec3 place, const std::string& name) { battle.Look(place, name); }

  static bool Decided() { return StageBattle::Decided(); }

  /// A player keeps his whole guard a few metres ahead of the carts, fighting whatever comes, until the stage is
  /// decided or no cart is left; `each` sees each of his orders and where the column stood.
  void GuardTheCarts(const std::function<void(int, Vec3)>& each = {}) {
    std::vector<Ref<Unit>> escort = Mine("swordsman");
    for (const Ref<Unit>& archer : Mine("archer")) escort.push_back(archer);
    escort.push_back(Mine("hero").at(0));
    for (int step = 0; !Decided() && step < 120; ++step) {
      OrderedSet<uint16_t> carts;
      for (const Ref<Unit>& cart : Mine("villager")) carts.insert(cart->UnitBattleId());
      if (carts.empty()) return;
      const Vec3 column = UnitsUtilities::GetAverageWorldPositionOfListUnitsBattleId(carts, {});
      for (const Ref<Unit>& guard : escort) {
        if (guard) guard->RpcSetPositionToMoveAttacking(XZ(column + Vec3(6, 0, 0)));
      }
      if (each) each(step, column);
      battle.Run(3);
    }
  }

  StageBattle battle{{.map = "world/maps/campaign/escort", .stageScene = "StageRevazarorivEscort"},
                     "campaign/revazaroriv/stage_2",
                     GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Tiers, EscortStage, testing::Values(0, 1, 2),
                         [](const auto& tier) { return fmt::format("Tier{}", tier.param); });

// Also after a skip, the road meets the ambush and the raiders, and a player who keeps his guard by the carts wins.
TEST_P(EscortStage, IsWonByGuardingTheCartsAllTheWay) {
  Begin(true);
  int enemiesMet = 0;
  SceneObject& counter = SceneObject::Create("EnemiesMet");
  Content::Current()
      .Load<ScriptableEventUshort>("units/channels/seUnitBattleIdAddedInServer")
      .Subscribe({&counter, [&enemiesMet](uint16_t id) {
                    const Ref<Unit>* unit = DictionaryUnitsNetworkSyncronized::Instance->AllUnits().Find(id);
                    enemiesMet += unit && *unit && (*unit)->PlayerIdCount() == 1;
                  }});
  ASSERT_THAT(Mine("villager"), testing::SizeIs(3));
  EXPECT_GE(int{LocalPopulation().MaxPopulationQuantity()}, int{LocalPopulation().CurrentPopulationQuantity()})
      << "the camp has room for the column";
  Look({30, 0, 80}, "escort_camp");
  GuardTheCarts([&](int step, Vec3 column) {
    if (step == 12) Look(column, "escort_ambush");
  });
  ASSERT_TRUE(Decided());
  battle.Run(1);
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
  ASSERT_TRUE(*Conversation::actualConversationTextPopup) << "the merchant speaks at the fort";
  EXPECT_FALSE(PanelBattleWinnerCampaing::Instance->IsOpen());
  EXPECT_GE(enemiesMet, 5) << "the ambush and the raiders came down on the road";
  // The victory waits for the conversation that it starts, and does not cover it.
  battle.RunUntil([] { return PanelBattleWinnerCampaing::Instance->IsOpen(); }, 20);
  EXPECT_FALSE(*Conversation::actualConversationTextPopup);
  Look({140, 0, 82}, "escort_won");
}

/// A newcomer starts on the first tier.
class EscortStageForANewcomer : public EscortStage {};
INSTANTIATE_TEST_SUITE_P(FirstTier, EscortStageForANewcomer, testing::Values(0));

// A newcomer takes a while to find his army once the opening is over; on the first tier the carts are still his to save
// if he sends his whole guard after them over twenty seconds late.
TEST_P(EscortStageForANewcomer, LeavesTimeToGatherHisGuard) {
  Begin(false);
  battle.Run(22);
  GuardTheCarts();
  battle.RunUntil(Decided, 30);
  battle.Run(1);
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
}

// The dead's leader speaks as his ambush rises round the carts, and the camera goes where he speaks: what it shows in
// its middle must be ground in sight, not the fog.
TEST_P(EscortStage, TheAmbushIsSpokenWhereItIsSeen) {
  Begin(true);
  battle.RunUntil([] { return static_cast<bool>(*Conversation::actualConversationTextPopup); }, 90);
  battle.Run(2);
  const Vec3 middle = CameraRenderBoundsXZ::Instance->BoundsRender().center;
  EXPECT_EQ(FogWarSetup::Instance->GetWorldPositionVisibilityState({middle.x, 0, middle.z}),
            VisibilityStateInFogWar::FullVisible);
  Look(middle, "escort_ambush_spoken");
}

TEST_P(EscortStage, IsLostWithTheLastCart) {
  Begin(false);
  battle.RunUntil(Decided, 300);
  battle.Run(1);
  EXPECT_FALSE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
  EXPECT_TRUE(PanelBattleLoserCampaing::Instance->IsOpen());
  EXPECT_THAT(Mine("villager"), testing::IsEmpty());
}

}  // namespace
}  // namespace varnokast
