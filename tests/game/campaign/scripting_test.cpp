/*
 * Tests the pieces from which a stage is scripted: markers that say what stands where and for
 * whom, creators that turn them into units and buildings on an event or on a timeline, and
 * components that follow the units so made. A test places its markers, hangs listeners and
 * followers on them, adds a creator and then raises its channel, in that order, because a listener
 * added late would miss the announcement. Event creators announce a unit through its marker's
 * OnUnitBattleIdCreated, which carries the id to look up in the registry. Results are mostly read
 * as differences in a seat's unit count.
 */
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/campaign/actors/building_give_control.h"
#include "game/campaign/actors/unit_add_game_object_to_armature.h"
#include "game/campaign/actors/unit_give_control.h"
#include "game/campaign/actors/units_move_towards_point.h"
#include "game/campaign/conversations/link_conversation_position.h"
#include "game/campaign/creators/create_units_buildings_for_player.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/modes/bots/bot_unit_groups_created.h"
#include "game/modes/bots/waves.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "support/battle.h"

namespace varnokast {
namespace {

using Seat = PlayerIdCountOwnerAction;

/// A stage's scripting against one computer player, on the phone that hosts it.
class Scripting : public testing::Test {
 protected:
  // Returns the selected stage's own first tier and not a copy, so a multiplier set through it is
  // what the creators read. With no tier at all, `at` throws.
  static DifficultTierConfiguration& Tier() {
    return PlayerDataFromLobby::Instance->soCampaingStageSelected->arrayDifficultTiersConfiguration.at(0);
  }

  // Sets the markers in a row along x, 1.5 m apart: five from x = 60 stand at 60, 61.5, 63, 64.5
  // and 66. They are plain data until a creator is given them.
  static std::vector<Ref<UnitGiveControl>> Markers(int count, Seat seat, Vec3 place,
                                                   const std::string& kind = "swordsman") {
    std::vector<Ref<UnitGiveControl>> markers;
    for (int index = 0; index < count; ++index) {
      SceneObject& object = SceneObject::Create("UnitMarker");
      object.SetPosition(place + Vec3(1.5f * static_cast<float>(index), 0, 0));
      markers.push_back(object.AddComponent<UnitGiveControl>([&](UnitGiveControl& marker) {
        marker.playerIdCountOwner = seat;
        marker.soUnitType = Content::Current().Load<SOUnitType>("units/types/" + kind);
      }));
    }
    return markers;
  }

  // The marker keeps `place` exactly as given, fractions and height included; fitting it to the
  // ground is left to the creation.
  static Ref<BuildingGiveControl> BuildingMarker(Seat seat, Vec3 place, const std::string& kind) {
    SceneObject& object = SceneObject::Create("BuildingMarker");
    object.SetPosition(place);
    return object.AddComponent<BuildingGiveControl>([&](BuildingGiveControl& marker) {
      marker.playerIdCountOwner = seat;
      marker.soBuildingType = Content::Current().Load<SOBuildingType>("buildings/types/" + kind);
    });
  }

  // The creator listens to the channel that `create` holds at the time of this call, so a test
  // that wants another channel must replace `create` first. The lists are moved into the
  // component, while the markers themselves stay shared with the caller.
  CreateUnitsBuildingsForPlayerFromScriptableEvent& EventCreator(
      std::vector<Ref<UnitGiveControl>> units, UnitGroupBehaviour behaviour = UnitGroupBehaviour::Passive,
      std::vector<Ref<BuildingGiveControl>> buildings = {}) {
    return SceneObject::Create("Creator").AddComponent<CreateUnitsBuildingsForPlayerFromScriptableEvent>(
        [&](CreateUnitsBuildingsForPlayerFromScriptableEvent& creator) {
          creator.arraySeThatCreateActors = {create};
          creator.unitGroupBehaviour = behaviour;
          creator.arrayGiveControlUnits = std::move(units);
          creator.arrayGiveControlBuildings = std::move(buildings);
        });
  }

  // Two steps pass after the event so that the new actors are in the registry by the time a test
  // counts them.
  void Create() {
    create->ExecuteEvent();
    battle.Step(2);
  }

  // Counts all units of the seat, whatever made them, so the tests take the number before and
  // after and compare the difference.
  static int Units(uint8_t seat) {
    return DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(seat);
  }
  static std::vector<Ref<Unit>> UnitsOf(uint8_t seat) {
    return DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(
        TestBattle::Player(seat).PlayerIdLogin);
  }

  TestBattle battle;
  Ref<ScriptableEventEmpty> create = MakeAsset<ScriptableEventEmpty>();
};

TEST_F(Scripting, AnEventCreatorScalesItsMarkersByTheTierAndRoundsHalvesToEven) {
  struct Case {
    float tier;
    float own;
    int markers;
    int units;
  };
  for (const Case& row : {Case{1.5f, 1, 5, 8}, Case{0.5f, 1, 5, 2}, Case{1.5f, 1, 3, 4}, Case{0.1f, 1, 5, 0},
                          Case{0.3f, 1, 5, 2}, Case{1, 0.5f, 7, 4}, Case{1, 0, 4, 0}}) {
    Tier().unitsCreationMultiplier = row.tier;
    // The creators of earlier rows live on in the same battle. Without a new channel for each row
    // they would answer this raise too and add their units to the count.
    create = MakeAsset<ScriptableEventEmpty>();
    CreateUnitsBuildingsForPlayerFromScriptableEvent& creator =
        EventCreator(Markers(row.markers, Seat::Player1, {60, 0, 40}));
    creator.multiplierDifficult = row.own;
    const int before = Units(1);
    Create();
    EXPECT_EQ(Units(1) - before, row.units) << row.tier << " x " << row.own << " of " << row.markers;
  }
}

TEST_F(Scripting, AnEventCreatorTellsEachMarkerItsUnitAndGroupsOnlyTheComputersUnits) {
  std::vector<Ref<UnitGiveControl>> markers = Markers(2, Seat::Player1, {60, 0, 40});
  const std::vector<Ref<UnitGiveControl>> mine = Markers(1, Seat::Player0, {60, 0, 30}, "villager");
  // The computer's two markers and the player's one share a creator, so one raise has to treat the
  // two seats differently: all three units are made and announced, but just the computer's are put
  // in a group.
  markers.push_back(mine[0]);
  std::vector<uint16_t> told;
  for (const Ref<UnitGiveControl>& marker : markers)
    marker->OnUnitBattleIdCreated.Add([&](uint16_t id) { told.push_back(id); });
  int finished = 0;
  CreateUnitsBuildingsForPlayerFromScriptableEvent& creator = EventCreator(markers, UnitGroupBehaviour::Defensive);
  creator.OnUnitsBuildingCreated.Add([&] { ++finished; });
  const int mineBefore = Units(0);

  Create();
  ASSERT_EQ(told.size(), 3u);
  // An id must already lead to a unit in the registry, since listeners use it for exactly that
  // lookup.
  for (const uint16_t id : told) EXPECT_TRUE((*DictionaryUnitsNetworkSyncronized::Instance)[id]);
  EXPECT_EQ(Units(0) - mineBefore, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(BotUnitGroupsCreated::Instance->Groups(), testing::SizeIs(1)) << "one group, of seat 1 only";

  Create();
  EXPECT_EQ(told.size(), 6u) << "every raise creates the whole set again";
  EXPECT_EQ(finished, 2);
}

TEST_F(Scripting, ScriptedBuildingsStandOnWholeMetresStartTheirWavesAndLoseTheirShareOfHealth) {
  // Both x and z end in a half, and the height is not 0, so the three coordinates each show what
  // the placing does to them.
  const Ref<BuildingGiveControl> centre = BuildingMarker(Seat::Player1, {100.5f, 3, 57.5f}, "town_center");
  // This component on the marker's own object keeps the town centre from bringing its starting
  // villagers, which would otherwise blur the count of the wave's archers.
  centre->arrayBuildingGiveControlPassThrough = {
      centre->GetObject().AddComponent<BuildingGiveControlPassThroughTownCenterWithoutInitialUnits>()};
  SOWaveCreateUnits& wave = MakeAsset<SOWaveCreateUnits>();
  wave.arrayWrapperCreateUnit = {{.timeToExecute = 0,
                                  .unitGroupBehaviour = UnitGroupBehaviour::Passive,
                                  .quantityUnitsToCreate = 2,
                                  .arraySoUnitType = {Content::Current().Load<SOUnitType>("units/types/archer")}}};
  centre->arraySoWaveCreateUnits = {wave};
  const Ref<BuildingGiveControl> house = BuildingMarker(Seat::Player0, {60, 0, 60}, "house");
  // The value is the share taken away, not the share left: the house should keep about three
  // quarters of its health.
  house->reduceHealthToPercent = 0.25f;
  std::vector<uint16_t> told;
  CreateUnitsBuildingsForPlayerFromScriptableEvent& creator =
      EventCreator({}, UnitGroupBehaviour::Passive, {centre, house});
  creator.OnBuildingBattleIdCreated.Add([&](uint16_t id) { told.push_back(id); });
  const int before = Units(1);

  Create();
  battle.Run(1);
  // `told` follows the order in which the creator was given the markers, so index 0 is the town
  // centre and index 1 the house.
  ASSERT_EQ(told.size(), 2u);
  const DictionaryBuildingsNetworkSyncronized& buildings = *DictionaryBuildingsNetworkSyncronized::Instance;
  // Halves go to the even metre, 100.5 to 100 and 57.5 to 58, and the height of 3 drops to 0.
  // Rounding halves up would give 101 for x.
  EXPECT_EQ(buildings[told[0]]->Position(), Vec3(100, 0, 58));
  EXPECT_EQ(wave.positionToCreateUnits, Vec3(100.5f, 3, 57.5f)) << "the wave starts at the marker itself";
  EXPECT_EQ(Units(1) - before, 2) << "the wave's two archers, and no villagers of the town centre";
  const HealthPointsComponent& health = buildings[told[1]]->RefHealthPointsComponent();
  // The loss is rounded up before it is taken off: with a maximum of 10, a quarter is 2.5, so 3
  // points go and 7 stay.
  EXPECT_EQ(health.HealthPoints(),
            health.HealthPointsMax() - static_cast<int>(std::ceil(0.25f * health.HealthPointsMax())));
}

TEST_F(Scripting, TimedWavesCountFromTheirStartOnTheClockWhateverPausedItBefore) {
  Tier().timerCountDownMultiplier = 1.5f;
  const Ref<ScriptableEventEmpty> start = MakeAsset<ScriptableEventEmpty>();
  auto& creator = SceneObject::Create("Waves").AddComponent<CreateUnitsBuildingsForPlayerFromBotTimeLine>(
      [&](CreateUnitsBuildingsForPlayerFromBotTimeLine& waves) {
        waves.arraySeThatStartTimeLine = {start};
        // The second wave is listed last but due first, and its own factor of 0 leaves it without
        // units. It must neither count as a created wave nor hold up the one due later.
        waves.arrayWrapperGiveControlUnits = {{.timeToExecute = 2,
                                               .multiplierDifficult = 1,
                                               .unitGroupBehaviour = UnitGroupBehaviour::Passive,
                                               .arrayUnitGiveControls = Markers(2, Seat::Player1, {60, 0, 40})},
                                              {.timeToExecute = 0,
                                               .multiplierDifficult = 0,
                                               .arrayUnitGiveControls = Markers(3, Seat::Player1, {60, 0, 44})}};
      });
  int told = 0;
  creator.OnUnitBattleIdCreated.Add([&](uint16_t) { ++told; });
  BotTimeLineExecute& clock = *BotTimeLineExecute::Instance;
  // Four seconds go by before the start, more than the 3 that the wave needs. If they counted, the
  // wave would be due at once. The start is also raised while the clock is still paused, so a
  // pause left over from before must not spoil the count.
  clock.PauseTimeLine();
  battle.Run(4);
  start->ExecuteEvent();
  clock.UnpauseTimeLine();
  const int before = Units(1);
  const double started = battle.Now();

  battle.RunUntil([&] { return Units(1) > before; }, 10);
  EXPECT_NEAR(battle.Now() - started, 3, 0.2) << "2 s at a factor of 1.5, from the start";
  // One more second lets surplus units show up, so that the exact count below is not merely an
  // early one.
  battle.Run(1);
  EXPECT_EQ(Units(1) - before, 2) << "the wave left at 0 creates nothing";
  EXPECT_EQ(told, 2);
}

// Whether the anchor hears its marker or not: the timed waves do not raise the markers' events.
TEST_F(Scripting, ASpeakersAnchorFollowsATimedWavesUnitAndOutlivesIt) {
  for (const bool hearsItsMarker : {false, true}) {
    SCOPED_TRACE(hearsItsMarker ? "hearing its marker" : "on its own");
    const Ref<ScriptableEventEmpty> start = MakeAsset<ScriptableEventEmpty>();
    // Both rounds use the same battle and the same spot, but each has its own start channel,
    // marker and anchor, so the creator of the first round stays silent in the second.
    const std::vector<Ref<UnitGiveControl>> speaker = Markers(1, Seat::Player1, {60, 0, 40});
    const Ref<LinkConversationPosition> anchor = speaker[0]->GetObject().AddComponent<LinkConversationPosition>(
        [&](LinkConversationPosition& link) { link.refUnitGiveControl = hearsItsMarker ? speaker[0] : nullptr; });
    int told = 0;
    SceneObject::Create("Waves").AddComponent<CreateUnitsBuildingsForPlayerFromBotTimeLine>(
        [&](CreateUnitsBuildingsForPlayerFromBotTimeLine& waves) {
          waves.arraySeThatStartTimeLine = {start};
          waves.arrayWrapperGiveControlUnits = {{.multiplierDifficult = 1,
                                                 .unitGroupBehaviour = UnitGroupBehaviour::Passive,
                                                 .arrayUnitGiveControls = speaker}};
          waves.OnUnitBattleIdCreated.Add([&](uint16_t) { ++told; });
        });
    start->ExecuteEvent();
    battle.RunUntil([&] { return told == 1; }, 5);
    // Relies on the registry listing the newest unit last, as seat 1 may hold others.
    const Ref<Unit> unit = UnitsOf(1).back();
    unit->RpcSetPositionToMove({70, 40});
    battle.Run(3);
    // The unit must really have walked away; had it stayed at the marker, an anchor that never
    // moved would pass the next check.
    EXPECT_GT(DistanceXZ(unit->Position(), {60, 0, 40}), 3.0f);
    EXPECT_LT(DistanceXZ(anchor->Position(), unit->Position()), 0.5f) << "a frame behind at most";
    // Copied before the unit is killed, because its position cannot be relied on afterwards.
    const Vec3 last = unit->Position();
    unit->ForceRemoveHealthPoints(INT16_MAX);
    battle.Run(3);
    ASSERT_TRUE(anchor) << "the anchor stays when its speaker dies";
    EXPECT_LT(DistanceXZ(anchor->Position(), last), 1.0f);
  }
}

TEST_F(Scripting, AMarchGoesInASquareAndArrivesWithoutThoseWhoDied) {
  const std::vector<Ref<UnitGiveControl>> markers = Markers(10, Seat::Player0, {50, 0, 40}, "villager");
  SceneObject& target = SceneObject::Create("Target");
  target.SetPosition({80, 0, 40});
  // The march is set up before the units exist: it fills its list from the markers' announcements,
  // which is why it holds ten entries right after Create and before any order to move.
  auto& march = SceneObject::Create("March").AddComponent<UnitsMoveTowardsPoint>([&](UnitsMoveTowardsPoint& move) {
    move.transformPositionObjective = target;
    move.arrayUnitGiveControlToMove = markers;
  });
  int arrived = 0;
  march.OnAllUnitsReachPositionsObjective.Add([&] { ++arrived; });
  EventCreator(markers);
  Create();
  ASSERT_EQ(march.Marching().size(), 10u);

  // Gives each marching unit a goal of its own round the target, which is why the goals are read
  // after this call.
  march.MoveTowardsPosition();
  std::vector<Vec3> goals;
  for (const auto& [id, goal] : march.Marching()) goals.push_back(goal);
  for (size_t a = 0; a < goals.size(); ++a) {
    // Together the two limits rule out a single row: ten goals at least 1.09 m apart would stretch
    // over 9.81 m and put the ends over 4.9 m from the middle.
    EXPECT_LT(Distance(goals[a], target.Position()), 4.5f);
    for (size_t b = a + 1; b < goals.size(); ++b) EXPECT_GE(Distance(goals[a], goals[b]), 1.09f);
  }
  battle.Run(3);
  // Nobody may have finished yet, or the death below would come too late to test anything.
  ASSERT_EQ(arrived, 0);
  (*DictionaryUnitsNetworkSyncronized::Instance)[march.Marching().begin()->first]->ForceRemoveHealthPoints(INT16_MAX);
  // Nine units are left to arrive. If the dead one stayed on the list, the march would wait for it
  // and the event would not come within the 40 seconds.
  battle.RunUntil([&] { return arrived == 1; }, 40);
  EXPECT_TRUE(march.Marching().empty());
}

TEST_F(Scripting, AnArmatureAttachmentFindsADeepBoneAndCopiesATemplateForEachUnit) {
  const std::vector<Ref<UnitGiveControl>> markers = Markers(2, Seat::Player0, {50, 0, 40}, "villager");
  SceneObject& banner = SceneObject::Create("Banner");
  SceneObject& badge = SceneObject::Create("Badge");
  // Each call makes a separate adder that waits for one marker's unit, finds the bone under its
  // visual and hangs the object 2 m above it. The mode decides whether `what` itself is moved or a
  // copy of it.
  auto attach = [&](SceneObject& what, ObjectMode mode, const Ref<UnitGiveControl>& marker) {
    SceneObject::Create("Attach").AddComponent<UnitAddGameObjectToArmature>([&](UnitAddGameObjectToArmature& adder) {
      adder.boneName = "Palm";
      adder.objectMode = mode;
      adder.prefabObjectAddToUnit = what;
      adder.positionOffset = {0, 2, 0};
      adder.refUnitGiveControl = marker;
    });
  };
  // The villager's model has no such bone: each gets a hand under an arm, so that only a deep search finds it. The
  // bones come first, as listeners run in the order they were added.
  for (const Ref<UnitGiveControl>& marker : markers) {
    // The new bones are given no position of their own, so the height of the palm is that of the
    // visual, on which the banner check below relies.
    marker->OnUnitBattleIdCreated.Add([](uint16_t id) {
      SceneObject& visual = *(*DictionaryUnitsNetworkSyncronized::Instance)[id]->transformUnit3DVisual;
      SceneObject::Create("Palm", SceneObject::Create("Arm", visual));
    });
  }
  attach(banner, ObjectMode::Scene, markers[0]);
  attach(badge, ObjectMode::Prefab, markers[0]);
  attach(badge, ObjectMode::Prefab, markers[1]);
  EventCreator(markers);
  Create();

  const std::vector<Ref<Unit>> units = UnitsOf(0);
  int copies = 0;
  for (const Ref<Unit>& unit : units) {
    const Ref<SceneObject> palm = UnitAddGameObjectToArmature::FindChildRecursive(*unit->transformUnit3DVisual, "Palm");
    // The seat may have units that no marker made; they have no such bone and are passed over.
    if (!palm) continue;
    for (SceneObject* child : palm->Children()) {
      // Copies are known by name, as a copy keeps the name of its template. Two are expected, one
      // for each adder in Prefab mode.
      if (child->name == "Badge") ++copies;
      if (child == &banner) EXPECT_NEAR(banner.Position().y, unit->transformUnit3DVisual->Position().y + 2, 0.01f);
    }
  }
  EXPECT_EQ(copies, 2);
  EXPECT_TRUE(banner.Parent()) << "the scene object itself moved to the unit";
  EXPECT_FALSE(badge.Parent()) << "the template stays where it was";
}

}  // namespace
}  // namespace varnokast
