/*
 * Plays the waking stage to a win by economy, training and assault, and to a loss by the fall of
 * the player's own town centre. The winning run has two phases: spearmen are trained until the
 * story's event reports the army raised, then the soldiers are sent at the village while training
 * goes on. Both phases move in rounds of four seconds with a time limit, so a stage that gets
 * stuck fails instead of hanging.
 */
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/villagers/unit_villager.h"
#include "support/armies.h"
#include "support/stage_battle.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

/// The waking on its lowest tier, played with the Zovezivuzir beside their crypt.
class WakingStage : public testing::Test {
 protected:
  WakingStage() { EndOpeningConversation(battle, true); }

  std::vector<Ref<Unit>> Mine(bool villagers) const { return UnitsInSeat(0, villagers ? "villager" : "soldiers"); }

  // Gives one building of that kind; the tests ask again when they need the barracks but hold on
  // to the village.
  Ref<Building> Of(uint8_t seat, const std::string& kind) const { return BuildingInSeat(seat, kind); }

  static bool Decided() { return StageBattle::Decided(); }

  StageBattle battle{{.empires = {1, 1, 0},
                      .teams = {0, 0, 1},
                      .map = "world/maps/campaign/waking",
                      .stageScene = "StageZovezivuzirWaking"}};
};

TEST_F(WakingStage, IsWonByRaisingAnArmyAndBurningTheVillage) {
  // Counts raises instead of noting a single one, so that an event announced twice would fail the
  // check after training.
  int raised = 0;
  SceneObject& hearer = SceneObject::Create("Hearer");
  Content::Current()
      .Load<ScriptableEventEmpty>("campaign/zovezivuzir/story/waking/seArmyRaised")
      .Subscribe({&hearer, [&raised] { ++raised; }});
  const std::vector<Ref<Unit>> villagers = Mine(true);
  // The first two villagers go to one place and the rest to the other, to bring in both the food
  // and the wood that a spearman costs.
  for (size_t index = 0; index < villagers.size(); ++index) {
    villagers[index].As<UnitVillager>()->RpcSetPositionToMoveToResource(index < 2 ? Vec2(52, 20) : Vec2(24, 58));
  }
  const auto& spearman = Content::Current().Load<SOUnitCreateCost>("empires/zovezivuzir/units/spearman/cost");
  const PlayerResources& stocks = *battle.Player(0).RefPlayerResources;
  for (int second = 0; raised == 0 && second < 400; second += 4) {
    // The price is read from the cost asset, so the test follows a change of balance. Both goods
    // are checked, and one spearman at most is ordered in a round.
    if (stocks.FoodQuantity() >= spearman.foodCost && stocks.WoodQuantity() >= spearman.woodCost)
      Of(0, "barracks")->RefBuildingQueuesHandle()->RpcAddUnitCreateCostToQueue(spearman.Id);
    battle.Run(4);
  }
  ASSERT_EQ(raised, 1) << "six soldiers stand";
  // The reference turns false when the village falls. It is tested at the head of each round,
  // before the orders read its position.
  const Ref<Building> village = Of(2, "town_center");
  for (int second = 0; village && !Decided() && second < 600; second += 4) {
    for (const Ref<Unit>& unit : Mine(false))
      unit->RpcSetPositionToAttackBuildings(XZ(village->Position()), {village->BuildingBattleId()});
    // Training goes on during the assault so that the fallen are replaced.
    if (stocks.FoodQuantity() >= spearman.foodCost && stocks.WoodQuantity() >= spearman.woodCost)
      Of(0, "barracks")->RefBuildingQueuesHandle()->RpcAddUnitCreateCostToQueue(spearman.Id);
    battle.Run(4);
  }
  ASSERT_TRUE(Decided());
  battle.Run(1);
  // Printed just when the check fails: the loser panel then names the reason for the defeat.
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage)
      << PanelBattleLoserCampaing::Instance->DefeatRason();
}

TEST_F(WakingStage, IsLostWhenTheCryptTownCentreFalls) {
  // Lets the stage run for a while before the blow, so that the loss is judged in a battle under
  // way.
  battle.Run(3);
  Of(0, "town_center")->RemoveHealthPoints(INT16_MAX);  // the blow that the village's patrols would strike
  battle.RunUntil(Decided, 10);
  EXPECT_FALSE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
}

}  // namespace
}  // namespace varnokast
