/*
 * Plays whole battles and checks who is beaten, who wins and which end panel opens on which phone.
 * A TestBattle holds a server and several phones, and Server() or Phone(n) picks the program whose
 * Instance objects the next lines read. Damage is dealt with the server picked and panels are read
 * with a phone picked, so a line moved across one of those calls asks a different program.
 */
#include "game/buildings/economy/player_population.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/modes/outcome/battle_winner.h"
#include "game/modes/outcome/end_panels.h"
#include "game/modes/royale/cochambre_view.h"
#include "game/modes/royale/setup_all_players_in_world_for_play_mode_battle_royal.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/map/so_nature_map_data.h"
#include "game/world/resources/gridmap_resources.h"
#include "support/armies.h"
#include "support/pictures.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

std::vector<Ref<Building>> BuildingsOf(const std::string& login) {
  return DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(login);
}

std::vector<Ref<Unit>> UnitsOf(const std::string& login) {
  return DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(login);
}

class TownCenterMode : public testing::TestWithParam<BattleMode> {};

TEST_P(TownCenterMode, IsWonByTheLastTeamWithATownCenter) {
  TestBattle battle({.mode = GetParam()});
  battle.frameSeconds = 0.1f;
  battle.Run(2);
  for (uint8_t seat = 0; seat < battle.Phones(); ++seat) {
    battle.Phone(seat);
    const std::vector<Ref<Building>> buildings = BuildingsOf(battle.Login(seat));
    ASSERT_EQ(buildings.size(), 1);
    EXPECT_TRUE(buildings[0]->IsOwner() && buildings[0]->ConstructionBuildingFinished());
    const Vec3 place = buildings[0]->Position();
    // The seat number is also the index into the map's list of town-center places; the list is
    // flat, so the height y is left out.
    EXPECT_EQ(Vec2(place.x, place.z), GridmapResources::Instance->soNatureMapData->listPositionsTownCenters[seat]);
  }

  battle.Server();
  // Seat 0's team is kept standing and its rivals fall one at a time; with teammates, the loop
  // passes over seat 0's partner too.
  const uint8_t winners = battle.Player(0).PlayerTeamId;
  for (uint8_t seat = 0; seat < battle.Phones(); ++seat) {
    if (battle.Player(seat).PlayerTeamId == winners) continue;
    EXPECT_FALSE(BattleWinner::Instance->ThereIsWinner());
    BuildingsOf(battle.Login(seat))[0]->RemoveHealthPoints(INT16_MAX);
    // Waiting here until the loss is counted keeps the falls apart, so the next pass checks for a
    // winner with this loss already included.
    battle.RunUntil([&] { return BattleWinner::Instance->HasLost(battle.Login(seat)); }, 3);
  }
  battle.RunUntil([&] { return battle.Server().ExitCode() == 0; }, 7);
  for (uint8_t seat = 0; seat < battle.Phones(); ++seat) {
    battle.Phone(seat);
    EXPECT_EQ(PanelBattleWinnerOnline::Instance->IsOpen(), battle.Player(seat).PlayerTeamId == winners);
    EXPECT_EQ(PanelBattleLoserOnline::Instance->IsOpen(), battle.Player(seat).PlayerTeamId != winners);
  }
  // The comparison gives true or false, matching counts of 1 and 0: the results are sent once for
  // the whole battle, not once a phone, and not at all in BattleCustom.
  EXPECT_EQ(battle.Shared<TestServices>().CallsTo("ProcessBattleResults"), GetParam() != BattleMode::BattleCustom);
}

INSTANTIATE_TEST_SUITE_P(Modes, TownCenterMode,
                         testing::Values(BattleMode::Battle1vs1, BattleMode::Battle2vs2, BattleMode::BattlePvpAll,
                                         BattleMode::BattleCustom),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST(BeatenPlayer, SeesHisBuildingsFallAndHisUnitsFlee) {
  TestBattle battle({.mode = BattleMode::BattlePvpAll});
  battle.frameSeconds = 0.1f;
  battle.Server();
  // He leaves after his first units exist; without them the loop over his fleeing units would have
  // nothing to check.
  battle.RunUntil([&] { return !UnitsOf(battle.Login(1)).empty(); });
  battle.Quit(1);
  battle.RunUntil([&] { return BattleWinner::Instance->HasLost(battle.Login(1)); });
  // Its own fall is skipped, and its loss is not counted twice.
  BuildingsOf(battle.Login(1))[0]->RemoveHealthPoints(INT16_MAX);
  battle.Run(2.5f);
  EXPECT_TRUE(BuildingsOf(battle.Login(1)).empty());
  EXPECT_FALSE(BattleWinner::Instance->ThereIsWinner());
  for (const Ref<Unit>& unit : UnitsOf(battle.Login(1))) EXPECT_EQ(BehaviourOf(unit), UnitBehaviours::RunToDeath);
  EXPECT_EQ(BuildingsOf(battle.Login(0)).size(), 1);
}

TEST(Royale, TheBlightClosesInUntilOneArmyIsLeft) {
  using SetUp = SetupAllPlayersInWorldForPlayModeBattleRoyal;
  TestBattle battle({.mode = BattleMode::BattleRoyal, .graphics = true});
  // Index Phones() stands for the server, so the loop runs one past the last phone. The settings
  // must agree on the phones and the server, as each has its own SetUp. Ending on the server
  // leaves it picked, which makes royale below the server's object.
  for (size_t peer = 0; peer <= battle.Phones(); ++peer) {
    peer < battle.Phones() ? battle.Phone(peer) : battle.Server();
    SetUp& royale = *FindByType<SetUp>();
    royale.arraySoUnitType.resize(3);
    royale.initialRadius = 100;
    royale.finalRadius = 40;
    // Two steps from 100 to 40 are (100 - 40) / 2 = 30 apiece, so the radius goes 100, 70, 40; the
    // waits below rest on 70 and 40.
    royale.totalQuantityIterations = 2;
    royale.totalTimeBattle = 10;
    royale.timeForIterationAvance = 2;
    royale.intervalTimeToRemoveHealthInsideCochambre = 0.5f;
  }
  const SetUp& royale = *FindByType<SetUp>();
  battle.frameSeconds = 0.1f;
  battle.Run(1);
  for (uint8_t seat = 0; seat < 4; ++seat) {
    const std::vector<Ref<Unit>> army = UnitsOf(battle.Login(seat));
    ASSERT_EQ(army.size(), 3);
    for (const Ref<Unit>& unit : army) EXPECT_NEAR(glm::distance(unit->Position(), Vec3(80, 0, 80)), 65, 6);
    EXPECT_EQ(battle.Player(seat).RefPlayerPopulation->MaxPopulationQuantity(), 100);
  }
  // This unit decides the battle: the map's center is about 21.7 from the final circle's center,
  // inside the last radius of 40, so seat 2 outlives the others.
  const Ref<Unit> refugee = UnitsOf(battle.Login(2))[1];
  refugee->GetObject().SetPosition({80, 0, 80});
  refugee->StopMovement();

  battle.RunUntil([&] { return royale.RadiusSafeZone() <= 70; });
  battle.Phone(2);
  EXPECT_TRUE(FindByName("Cochambre/Clock")->IsActive());
  battle.Server();
  const Ref<Unit> straggler = UnitsOf(battle.Login(0))[0];
  EXPECT_EQ(straggler->RefHealthPointsComponent().HealthPoints(),
            straggler->RefHealthPointsComponent().HealthPointsMax());
  battle.RunUntil([&] { return royale.RadiusSafeZone() == 40; });
  // Gives the phones time to receive the final circle, whose center must equal the server's
  // exactly.
  battle.Run(0.3f);
  const Vec2 center = royale.PositionCochambre();
  EXPECT_NEAR(glm::distance(center, SetUp::kMapCenter), 65.0f / 3, 0.01f);
  battle.Phone(0);
  EXPECT_EQ(FindByType<SetUp>()->PositionCochambre(), center);
  Screenshot(battle, "royale");
  // 4.5 is more than two further periods of timeForIterationAvance, enough for another step to
  // show.
  battle.Run(4.5f);
  EXPECT_EQ(FindByType<CochambreView>()->NextSafeZoneRadius(), 40) << "the last ring announces no smaller circle";

  battle.RunUntil([&] { return battle.Server().ExitCode() == 0; }, 60);
  for (size_t seat = 0; seat < 4; ++seat) {
    battle.Phone(seat);
    EXPECT_EQ(PanelBattleWinnerOnline::Instance->IsOpen(), seat == 2);
    EXPECT_EQ(PanelBattleLoserOnline::Instance->IsOpen(), seat != 2);
    EXPECT_FALSE(FindByName("Cochambre/Clock")->IsActive()) << "the count-down goes when the battle is over for him";
  }
  EXPECT_EQ(battle.Shared<TestServices>().CallsTo("ProcessBattleResults"), 0);
}

}  // namespace
}  // namespace varnokast
