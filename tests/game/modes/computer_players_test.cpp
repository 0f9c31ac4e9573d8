/*
 * Tests of the waves that create units for the computer player in seat 1. A test builds a wave
 * asset with one entry, optionally adjusts its looping, then hands it to the battle's timeline
 * along with a camp object as its owner. From there the battle is stepped, and the outcome is read
 * from the unit dictionary, from the registered bot groups, or from whether the targets in seat 0
 * still stand. A wave's looping fields are set before it is started.
 */
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/modes/bots/bot_unit_group_ia.h"
#include "game/modes/bots/bot_unit_groups_created.h"
#include "game/modes/bots/waves.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "support/armies.h"
#include "support/battle.h"

namespace varnokast {
namespace {

class ComputerPlayers : public testing::Test {
 protected:
  // The wave's single entry places its units at x 70, z 80, so the distances in the tests below
  // are measured from there. With the default of 0 seconds the entry is due at once.
  SOWaveCreateUnits& Wave(UnitGroupBehaviour behaviour, int quantity, float seconds = 0) {
    SOWaveCreateUnits& wave = MakeAsset<SOWaveCreateUnits>();
    wave.positionToCreateUnits = {70, 0, 80};
    wave.arrayWrapperCreateUnit = {{.timeToExecute = seconds,
                                    .unitGroupBehaviour = behaviour,
                                    .quantityUnitsToCreate = quantity,
                                    .arraySoUnitType = {Content::Current().Load<SOUnitType>("units/types/swordsman")}}};
    return wave;
  }

  void Start(SOWaveSetup& wave) {
    wave.SetupWave(battle.Player(1).PlayerIdLogin, *BotTimeLineExecute::Instance, *camp);
  }

  Ref<Unit> Victim(Vec3 place) { return SpawnUnit("empires/revazaroriv/units/villager/cost", 0, XZ(place)); }

  Ref<Building> House(Vec3 place) {
    return RaiseBuilding(Content::Current().Load<SOBuildingCreateCost>("empires/revazaroriv/buildings/house/cost"), 0,
                         place);
  }

  // Counts whatever seat 1 owns, not just what a wave made, so the exact totals below rely on that
  // seat starting with no units.
  static int BotUnits() { return DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(1); }

  // Declared before the camp because members are initialised in order: the battle is set up before
  // the camp object is created.
  TestBattle battle;
  Ref<SceneObject> camp = SceneObject::Create("Camp");
};

TEST_F(ComputerPlayers, ALoopingWaveFollowsTheDifficultyThePausesAndItsOwner) {
  PlayerDataFromLobby::Instance->soCampaingStageSelected->arrayDifficultTiersConfiguration = {
      {.unitsCreationMultiplier = 1.5f, .timerCountDownMultiplier = 0.5f}};
  BotTimeLineExecute& timeline = *BotTimeLineExecute::Instance;
  // The 0.5 countdown multiplier halves this time. With the clock at T, 2T + 4 becomes T + 2, so
  // the first firing still lies two seconds ahead.
  SOWaveCreateUnits& wave = Wave(UnitGroupBehaviour::Passive, 3, 2 * timeline.ActualTime() + 4);
  wave.loopMode = true;
  const float period = wave.arrayWrapperCreateUnit[0].timeToExecute / 2;
  Start(wave);

  timeline.PauseTimeLine();
  // Longer than the whole countdown, so units would appear here if the pause did not hold the
  // clock.
  battle.Run(period + 1);
  EXPECT_EQ(BotUnits(), 0);
  timeline.UnpauseTimeLine();
  for (const int firing : {1, 2, 3}) {
    // Stops at the first new unit: above 0, then 4, then 8. The exact count that follows then
    // shows that the group arrives whole.
    battle.RunUntil([&] { return BotUnits() > 4 * (firing - 1); });
    EXPECT_EQ(BotUnits(), 4 * firing) << "4.5 goes to the even neighbour";
    EXPECT_NEAR(timeline.ActualTime(), firing * period, 0.15f);
  }
  // Passive units are not registered as a group.
  EXPECT_THAT(BotUnitGroupsCreated::Instance->Groups(), testing::IsEmpty());

  // The camp owns the wave. Once it is gone, another full period adds nothing to the 3 firings of
  // 4.
  Destroy(camp);
  battle.Run(period + 1);
  EXPECT_EQ(BotUnits(), 12);
}

TEST_F(ComputerPlayers, AWaveComesAgainInTheNextBattleOfTheSameRun) {
  SOWaveCreateUnits& wave = Wave(UnitGroupBehaviour::Passive, 2, 1);
  wave.loopMode = true;
  wave.quantityIterations = 1;
  Start(wave);
  battle.Run(3);
  EXPECT_EQ(BotUnits(), 2);
  battle.Run(3);
  EXPECT_EQ(BotUnits(), 2) << "its one firing is spent";

  // The wave asset outlives the battle's scene, and with it the clock that it was registered with.
  Destroy(BotTimeLineExecute::Instance->GetObject());
  battle.Step(1);
  BotTimeLineExecute& next = SceneObject::Create("NextBattle").AddComponent<BotTimeLineExecute>();
  // The same asset, whose one iteration was used up on the old clock, fires again: 2 units from
  // before and 2 new ones.
  wave.SetupWave(battle.Player(1).PlayerIdLogin, next, *camp);
  battle.Run(3);
  EXPECT_EQ(BotUnits(), 4);
}

TEST_F(ComputerPlayers, AnAggressiveGroupHuntsTheNearestUnitThenTheRestThenBuildings) {
  // From the spawn point the near villager is 20 away, this one 30 and the house about 35.
  const Ref<Unit> far = Victim({100, 0, 80});
  const Ref<Unit> near = Victim({50, 0, 80});
  const Ref<Building> house = House({104, 0, 90});
  Start(Wave(UnitGroupBehaviour::Agressive, 5));

  battle.RunUntil([&] { return !near; }, 40);
  EXPECT_TRUE(far);
  battle.RunUntil([&] { return !far; }, 60);
  battle.RunUntil([&] { return !house; }, 180);
}

TEST_F(ComputerPlayers, ADefensiveGroupLeavesADistantEnemyAloneUntilItIsTurnedAggressive) {
  const Ref<Unit> distant = Victim({105, 0, 80});
  Start(Wave(UnitGroupBehaviour::Defensive, 3));
  battle.Run(8);
  // INT16_MAX is the most an int16_t can hold. One of the three dies first, so the two left must
  // still deal with the intruder.
  DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(battle.Player(1).PlayerIdLogin)
      .front()
      ->ForceRemoveHealthPoints(INT16_MAX);
  // Only 8 from the spawn point, against 35 for the distant villager.
  const Ref<Unit> intruder = Victim({62, 0, 80});
  battle.RunUntil([&] { return !intruder; }, 40);
  // Time in which a group that kept advancing after its kill could go for the distant villager.
  battle.Run(15);
  EXPECT_TRUE(distant);

  BotUnitGroupsCreated::Instance->ChangeAllGroupsToAggresive();
  ASSERT_THAT(BotUnitGroupsCreated::Instance->Groups(), testing::SizeIs(1));
  battle.RunUntil([&] { return !distant; }, 60);
}

TEST_F(ComputerPlayers, AGroupBreaksThroughTheBuildingsThatWallItsEnemyIn) {
  // Eight houses, 4 apart, form a ring around the empty middle cell where the villager stands.
  for (const int x : {-4, 0, 4}) {
    for (const int z : {-4, 0, 4}) {
      if (x != 0 || z != 0) House({92 + x, 0, 80 + z});
    }
  }
  const Ref<Unit> hiding = Victim({92, 0, 80});
  battle.Run(0.5f);
  Start(Wave(UnitGroupBehaviour::Agressive, 8));
  battle.RunUntil([&] { return !hiding; }, 240);
}

TEST_F(ComputerPlayers, AGroupEndsWithItsLastMember) {
  Start(Wave(UnitGroupBehaviour::Defensive, 2));
  battle.Step(2);
  for (const auto& unit :
       DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(battle.Player(1).PlayerIdLogin)) {
    // Checked before each kill, so the group must outlive its first member and vanish only after
    // the second.
    EXPECT_THAT(BotUnitGroupsCreated::Instance->Groups(), testing::SizeIs(1));
    unit->ForceRemoveHealthPoints(INT16_MAX);
    battle.Step(2);
  }
  EXPECT_THAT(BotUnitGroupsCreated::Instance->Groups(), testing::IsEmpty());
}

}  // namespace
}  // namespace varnokast
