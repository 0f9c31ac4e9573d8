/*
 * Plays the siege stage in a simulated battle and checks how it can end: by holding out, by
 * destroying both enemy barracks, or by losing the town centre. The fixture ends the opening
 * conversation before a test body starts, so the test's seconds count from a battle already under
 * way. Seat 0 is the player and seat 1 the enemy. Each test advances the battle itself and then
 * reads the outcome from shared instances.
 */
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/campaign/conversations/conversation.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/villagers/unit_villager.h"
#include "platform/ui/ui_text.h"
#include "support/armies.h"
#include "support/stage_battle.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

/// The siege on its lowest tier.
class SiegeStage : public testing::Test {
 protected:
  SiegeStage() { EndOpeningConversation(battle, false); }

  std::vector<Ref<Unit>> Mine(const std::string& kind) const { return UnitsInSeat(0, kind); }

  Ref<Building> MyBuilding(const std::string& kind) const { return BuildingInSeat(0, kind); }

  static bool Decided() { return StageBattle::Decided(); }

  StageBattle battle{{.map = "world/maps/campaign/siege", .stageScene = "StageRevazarorivSiege"}};
};

TEST_F(SiegeStage, IsWonByHoldingTheTownUntilDawn) {
  const auto& masonry = Content::Current().Load<SOTechnology>("empires/technologies/masonry");
  EXPECT_TRUE(battle.Player(0).RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(masonry.Id));
  const std::vector<Ref<Unit>> villagers = Mine("villager");
  ASSERT_THAT(villagers, testing::SizeIs(4));
  // The four villagers are split between two spots: indices 0 and 1 go to the first, 2 and 3 to
  // the second.
  for (size_t index = 0; index < villagers.size(); ++index) {
    villagers[index].As<UnitVillager>()->RpcSetPositionToMoveToResource(index < 2 ? Vec2(106, 32) : Vec2(56, 30));
  }
  const Ref<Building> barracks = MyBuilding("barracks");
  const auto& spearman = Content::Current().Load<SOUnitCreateCost>("empires/revazaroriv/units/spearman/cost");
  int mostDead = 0;
  // At most 84 steps of 5 seconds are played, so a stage that is never decided fails at the
  // assertion below instead of looping forever.
  for (int second = 0; !Decided() && second < 420; second += 5) {
    // Keeps the highest count seen, because the enemies alive at the end can be fewer than in the
    // middle of a wave.
    mostDead = std::max<int>(mostDead, DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(1));
    const PlayerResources& stocks = *battle.Player(0).RefPlayerResources;
    // Checked once a step, so at most one spearman is queued every 5 seconds.
    if (stocks.FoodQuantity() >= 60 && stocks.WoodQuantity() >= 30)
      barracks->RefBuildingQueuesHandle()->RpcAddUnitCreateCostToQueue(spearman.Id);
    battle.Run(5);
  }
  ASSERT_TRUE(Decided());
  EXPECT_GT(mostDead, 6) << "the camps sent their waves";
  battle.Run(1);
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage) << "dawn came with the town standing";
  // The victory waits for the conversation that it starts, and does not cover it.
  battle.RunUntil([] { return PanelBattleWinnerCampaing::Instance->IsOpen(); }, 20);
  EXPECT_FALSE(*Conversation::actualConversationTextPopup);
}

TEST_F(SiegeStage, BringingDownBothCampsBringsTheDawnWithinFifteenSeconds) {
  battle.Run(10);
  for (const Ref<Building>& camp : BuildingsInSeat(1, "barracks")) camp->RemoveHealthPoints(INT16_MAX);
  // Counted from the fall of the camps, there is no decision at 14 seconds and there is one at 14
  // + 2 = 16.
  battle.Run(14);
  EXPECT_FALSE(Decided());
  battle.Run(2);
  EXPECT_TRUE(Decided());
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
}

TEST_F(SiegeStage, IsLostWhenTheTownCentreFalls) {
  battle.Run(5);
  EXPECT_FALSE(Decided());
  // The blow that the dead would strike.
  MyBuilding("town_center")->RemoveHealthPoints(INT16_MAX);
  battle.RunUntil(Decided, 10);
  battle.Run(1);
  EXPECT_FALSE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
  // The winner flag alone gives no cause, so the panel's text ties the defeat to the town centre.
  EXPECT_EQ(PanelBattleLoserCampaing::Instance->DefeatRason(), "Tu centro urbano ha sido destruido");
}

}  // namespace
}  // namespace varnokast
