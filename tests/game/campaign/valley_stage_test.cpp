/*
 * Plays the valley stage from its opening to a win and to a loss, through the same orders that a
 * player's units and buildings receive. The fixture starts the battle and ends the opening
 * conversation; March then alternates training, orders and four seconds of battle until its time
 * is up or the stage is decided. Both tests finish by reading the recorded result and the panel
 * that shows it.
 */
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/villagers/unit_villager.h"
#include "game/world/camera/camera_movement.h"
#include "support/armies.h"
#include "support/pictures.h"
#include "support/stage_battle.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

/// The valley on its lowest tier, beside the legion.
class ValleyStage : public testing::Test {
 protected:
  // The battle is a member, so it is fully set up before this body runs, although it is declared
  // further down.
  ValleyStage() { EndOpeningConversation(battle, true); }

  // Asked anew for each round of orders, since soldiers die and new ones leave the barracks.
  std::vector<Ref<Unit>> Army() const { return UnitsInSeat(0, "soldiers"); }

  /// Trains what the stocks pay for, then sends the army there, fighting on the way.
  void March(Vec3 place, float seconds) {
    const auto& swordsman = Content::Current().Load<SOUnitCreateCost>("empires/revazaroriv/units/swordsman/cost");
    const PlayerResources& stocks = *battle.Player(0).RefPlayerResources;
    // The step must equal the seconds run at the end of the round. March(place, 60) makes at most
    // 15 rounds, and March(place, 4) exactly one unless the stage is already decided.
    for (float waited = 0; waited < seconds && !Decided(); waited += 4) {
      if (stocks.FoodQuantity() >= 55 && stocks.GoldQuantity() >= 20)
        BuildingsInSeat(0, "barracks").at(0)->RefBuildingQueuesHandle()->RpcAddUnitCreateCostToQueue(swordsman.Id);
      // The order is repeated each round so that soldiers trained since the last one join the
      // march.
      for (const Ref<Unit>& unit : Army()) unit->RpcSetPositionToMoveAttacking(XZ(place));
      battle.Run(4);
    }
  }

  void Look(Vec3 place, const std::string& name) { battle.Look(place, name); }

  static bool Decided() { return StageBattle::Decided(); }

  // Lists run by seat: 0 is the player, 1 shares its team, and 2 stands alone and holds the town
  // to be taken.
  StageBattle battle{{.empires = {0, 0, 1},
                      .teams = {0, 0, 1},
                      .map = "world/maps/campaign/valley",
                      .stageScene = "StageRevazarorivValley"}};
};

TEST_F(ValleyStage, IsWonByTakingTheShrinesAndThenTheDeadsTown) {
  ASSERT_THAT(BuildingsInSeat(2, "town_center"), testing::SizeIs(1));
  const std::vector<Ref<Unit>> villagers = [&] {
    std::vector<Ref<Unit>> found;
    for (const Ref<Unit>& unit :
         DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(battle.Login(0))) {
      if (unit.As<UnitVillager>()) found.push_back(unit);
    }
    return found;
  }();
  for (size_t index = 0; index < villagers.size(); ++index) {
    villagers[index].As<UnitVillager>()->RpcSetPositionToMoveToResource(index < 2 ? Vec2(52, 18) : Vec2(24, 52));
  }
  Look({60, 0, 60}, "valley_start");
  for (const Vec3 shrine : {Vec3(40, 0, 92), Vec3(80, 0, 80), Vec3(120, 0, 92)}) March(shrine, 60);
  ASSERT_THAT(BuildingsInSeat(0, "temple"), testing::SizeIs(3)) << "the three shrines are the player's temples";
  Look({80, 0, 100}, "valley_shrines_held");
  // Taken while the town still stands. The reference turns false once the building is gone, which
  // ends the loop below and is what the test checks afterwards.
  const Ref<Building> deadTown = BuildingsInSeat(2, "town_center").at(0);
  March({80, 0, 124}, 60);
  for (int second = 0; !Decided() && deadTown && second < 600; second += 4) {
    for (const Ref<Unit>& unit : Army()) {
      unit->RpcSetPositionToAttackBuildings(XZ(deadTown->Position()), {deadTown->BuildingBattleId()});
    }
    // Running the battle comes last in the round, so the town is tested again before its position
    // is next read.
    March(deadTown->Position(), 4);
  }
  EXPECT_FALSE(deadTown);
  ASSERT_TRUE(Decided());
  battle.Run(1);
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
  EXPECT_TRUE(PanelBattleWinnerCampaing::Instance->IsOpen());
}

TEST_F(ValleyStage, IsLostWithTheLastUnit) {
  battle.Run(3);
  // Shows that the stage does not begin as lost, so the defeat below comes from the deaths.
  EXPECT_FALSE(Decided());
  // The blows that the dead would strike.
  for (const Ref<Unit>& unit :
       DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(battle.Login(0))) {
    unit->ForceRemoveHealthPoints(INT16_MAX);
  }
  battle.RunUntil(Decided, 10);
  battle.Run(1);
  EXPECT_FALSE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);
  // The flag alone does not tell why the stage was lost; the panel's text ties it to the units.
  EXPECT_EQ(PanelBattleLoserCampaing::Instance->DefeatRason(), "Haz perdido todas tus unidades");
}

}  // namespace
}  // namespace varnokast
