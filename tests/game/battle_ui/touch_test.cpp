/*
 * Plays finger gestures on a running battle and checks the orders, selections and camera moves
 * that come of them. A test spawns units around the middle of the map, selects some, taps or
 * drags, and reads the units' behaviour after some battle time. Tap waits long enough that the
 * next tap stands alone, while hand.TapWorld does not, so double taps are made from the latter. In
 * the online and spectator tests, Server and Phone choose whose copy of the battle the lookups
 * find, so they must come before any lookup.
 */
#include "game/battle_ui/marks/selection_gizmo.h"
#include "game/battle_ui/selection/drag_box.h"
#include "game/battle_ui/touch/orders.h"
#include "game/battle_ui/touch_battle.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/map/so_nature_map_data.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/render/screen.h"

namespace varnokast {
namespace {

using TouchTest = TouchBattle;
using enum UnitBehaviours;

// The row stands 1.2 m apart: swordsmen at -4 and -2.8, the villager at -1.6, archers at -0.4 and
// 0.8. The double tap reaches the archers across the villager, yet leaves the villager out. The
// swordsman at 6 is of the right kind but 5.2 m from the nearest neighbour, so the spread stops
// before him.
TEST_F(TouchTest, ATapSelectsOneUnitAndASecondSpreadsToItsKindThroughItsNeighbours) {
  const Units left = Spawn("swordsman", At(-4, 0), 2);
  const Units between = Spawn("villager", At(-1.6f, 0));
  const Units right = Spawn("archer", At(-0.4f, 0), 2);
  Spawn("swordsman", At(6, 0));

  Tap(left[0]->Position());
  EXPECT_EQ(Acting(), IdsOf({{left[0]}}));
  hand.TapWorld(left[0]->Position());
  hand.TapWorld(left[0]->Position());
  EXPECT_EQ(Acting(), IdsOf({left, right}));
  // Without this pause the tap on the villager could count as one more of the quick taps before
  // it.
  battle.Run(0.3f);
  Tap(between[0]->Position());
  EXPECT_EQ(Selected(), IdsOf({between}));
}

TEST_F(TouchTest, AFingerHeldOnAUnitPaintsItsKindAndLeavesTheCameraAlone) {
  // The soldiers stand at x = -6, -2, 2 and 6 on the finger's path. The villager is 1 m beside it
  // and of another kind.
  const Units soldiers = Spawn("swordsman", At(-6, 0), 4, 0, 4);
  Spawn("villager", At(0, 1));
  const Vec3 view = CameraMovement::Instance->svActualCameraPositionTarget->Value();
  hand.Down(hand.PixelOf(At(-6, 0)));
  // The finger rests before it moves, which makes this a hold. A finger that moves at once pans
  // the camera instead.
  battle.Run(0.3f);
  for (float x = -6; x <= 6; ++x) hand.Move(hand.PixelOf(At(x, 0)));
  hand.Up(hand.PixelOf(At(6, 0)));
  EXPECT_EQ(Selected(), IdsOf({soldiers}));
  EXPECT_EQ(CameraMovement::Instance->svActualCameraPositionTarget->Value(), view);
}

TEST_F(TouchTest, TheDragBoxSelectsOwnUnitsThatTouchItEvenWhenItHasNoHeight) {
  const Units inside = Spawn("swordsman", At(-2, 0), 2);
  const Units villager = Spawn("villager", At(2, 0));
  Spawn("swordsman", At(0, 6));
  for (const float height : {2.0f, 0.0f}) {
    hand.Press("DragBox");
    battle.Step(2);
    // Entering the mode empties the selection, so the second round cannot pass on what the first
    // one selected.
    EXPECT_EQ(Selected(), Ids());
    const Vec2 from = hand.PixelOf(At(-4, -height));
    // For the flat box the start's own y is used again, so the height is exactly zero pixels.
    hand.Drag(from, {hand.PixelOf(At(4, height)).x, height == 0 ? from.y : hand.PixelOf(At(4, height)).y});
    EXPECT_EQ(Acting(), IdsOf({inside, villager})) << height;
    EXPECT_TRUE(CameraMovement::Instance->canMoveCamera);
  }

  // The mode can also be left without a drag, by its own button or by another control. Either way
  // the camera must be free to move again.
  for (const char* control : {"DragBox", "ZoomIn"}) {
    hand.Press("DragBox");
    battle.Step(2);
    hand.Press(control);
    EXPECT_TRUE(CameraMovement::Instance->canMoveCamera) << control;
  }
  Tap(villager[0]->Position());
  EXPECT_EQ(Selected(), IdsOf({villager}));
}

TEST_F(TouchTest, ATapOnTheGroundMovesTheArmyThereInFormation) {
  const Units soldiers = Spawn("swordsman", At(-8, -3), 6);
  hand.Press("Army");
  Tap(At(4, 4));
  // The gizmo marks the point that the order was given for.
  EXPECT_LT(Distance(SelectionGizmo::Instance->Position(), At(4, 4)), 0.05f);
  battle.Run(10);
  for (const Ref<Unit>& soldier : soldiers) {
    EXPECT_LT(DistanceXZ(soldier->Position(), At(4, 4)), 4);
    // No two soldiers may end up on one spot. The first half of the condition skips the comparison
    // of a soldier with himself.
    for (const Ref<Unit>& other : soldiers)
      EXPECT_TRUE(other == soldier || DistanceXZ(soldier->Position(), other->Position()) > 0.6f);
  }
}

TEST_F(TouchTest, ADoubleTapAttacksOnTheWayOnlyWithTheSettingAndAStillFingerPatrols) {
  const Ref<Unit> soldier = Spawn("swordsman", At(-8, 0))[0];
  hand.Press("Army");
  // The two taps follow each other without a pause and so make a double tap. The pause inside Tap
  // then keeps the two rounds apart.
  for (const bool setting : {false, true}) {
    GameSettings::Instance->SetDoubleTouchToAttackEnabled(setting);
    hand.TapWorld(At(8, 0));
    Tap(At(8, 0));
    EXPECT_EQ(BehaviourOf(soldier), setting ? MoveToPositionAttacking : MoveToPosition);
  }
  // Hold keeps the finger still for 0.4 s, which on open ground is an order to patrol.
  Hold(hand.PixelOf(At(0, 5)));
  battle.Step(3);
  EXPECT_EQ(BehaviourOf(soldier), Patrol);
}

TEST_F(TouchTest, PanningAndPinchingGiveNoOrder) {
  const Ref<Unit> soldier = Spawn("swordsman", At(-8, 0))[0];
  hand.Press("Army");
  const UnitBehaviours before = BehaviourOf(soldier);

  hand.Drag({700, 400}, {740, 400}, 2);
  hand.Drag({700, 400}, {600, 450}, 20);
  // A quick pinch, and a slow one that leaves a finger resting.
  for (const float rest : {0.0f, 0.5f}) {
    hand.Down({700, 400}, 0);
    hand.Down({800, 400}, 1);
    battle.Run(rest);
    hand.Up({850, 400}, 1);
    // The second rest leaves one finger still for 0.5 s, longer than the 0.4 s of a Hold. On its
    // own that would order a patrol, so the end of a pinch must not be taken for the start of a
    // hold.
    battle.Run(rest);
    hand.Up({700, 400}, 0);
  }
  Screen::Current().Post({.kind = WindowEvent::Kind::Wheel, .position = {700, 400}, .wheel = 2});
  battle.Run(1);
  EXPECT_EQ(BehaviourOf(soldier), before);
  // A scale of zero means that no order was marked. The camera check after it shows that the
  // gestures did arrive and moved the view.
  EXPECT_TRUE(IsZero(SelectionGizmo::Instance->GetObject().LocalScale()));
  EXPECT_NE(CameraMovement::Instance->svActualCameraPositionTarget->Value(), At(0, 0));
}

TEST_F(TouchTest, ATapOnAnEnemyAttacksItUnlessItIsGoneByThen) {
  const Ref<Unit> soldier = Spawn("swordsman", At(-4, 0))[0];
  const Ref<Building> house = Raise("house", At(3, 3), 1);
  hand.Press("Army");
  Tap(house->Position());
  EXPECT_EQ(BehaviourOf(soldier), AttackBuildings);

  const Units enemies = Spawn("villager", At(-4, -4), 2, 1, 5);
  const Vec2 doomed = hand.PixelOf(enemies[1]->Position());
  hand.Down(doomed);
  // The villager dies between finger down and finger up. The gizmo must stay on the house from the
  // order before, so the lifted finger orders neither an attack nor a walk to the empty spot.
  enemies[1]->ForceRemoveHealthPoints(10000);
  hand.Up(doomed);
  battle.Run(0.3f);
  EXPECT_LT(Distance(SelectionGizmo::Instance->Position(), house->Position()), 0.1f);

  Tap(enemies[0]->Position());
  EXPECT_EQ(BehaviourOf(soldier), AttackUnits);
}

TEST_F(TouchTest, WhatIsGoneBetweenFingerDownAndTapIsLeftAlone) {
  const Ref<Unit> soldier = Spawn("swordsman", At(-4, 0))[0];
  const Ref<Unit> friendly = Spawn("villager", At(4, -3))[0];
  const Ref<Building> house = Raise("house", At(3, 4), 1);
  // A tap on own units makes a new selection, of those that are still there.
  const struct {
    const char* what;
    Vec3 place;
    std::function<void()> removal;
    Ids selected;
  } cases[] = {
      {"an own unit", friendly->Position(), [&] { friendly->ForceRemoveHealthPoints(10000); }, {}},
      {"an enemy building", house->Position(), [&] { house->DestroyBuilding(); }, IdsOf({{soldier}})},
  };
  for (const auto& [what, place, removal, selected] : cases) {
    hand.Press("Army");
    const UnitBehaviours before = BehaviourOf(soldier);
    const Vec2 pixel = hand.PixelOf(place);
    hand.Down(pixel);
    removal();
    // One step with the finger still down lets the removal take effect before the tap is
    // completed.
    battle.Step();
    hand.Up(pixel);
    battle.Run(0.3f);
    EXPECT_EQ(BehaviourOf(soldier), before) << what;
    EXPECT_EQ(Selected(), selected) << what;
  }
}

TEST_F(TouchTest, OrdersWithNothingToGoByDoNoHarm) {
  const Ref<Unit> villager = Spawn("villager", At(0, 0))[0];
  hand.Press("AllVillagers");
  // Calls the order directly, as if a finger had hit the resource layer at a spot where no
  // resource stands.
  SelectGroundForUnitsVillagers(At(-10, -10), LayerMask::Named("Resources"));
  battle.Run(0.5f);
  EXPECT_EQ(BehaviourOf(villager), Idle) << "there was nothing there to gather";

  // Ordered to where it stands already, the square has no way to face.
  SelectGroundToMove(villager->Position(), {UnitBehaviourType::Worker});
  battle.Run(1);
  // Normalising a direction of zero length gives NaN, which would end up in the position.
  EXPECT_FALSE(glm::any(glm::isnan(villager->Position())));
  EXPECT_LT(DistanceXZ(villager->Position(), At(0, 0)), 1);
}

TEST_F(TouchTest, WhatTheFogHidesCannotBeTouched) {
  const Ref<Unit> soldier = Spawn("swordsman", At(-20, 0))[0];
  const Ref<Unit> hidden = Spawn("villager", At(6, 0), 1, 1)[0];
  const Ref<Building> house = Raise("house", At(8, 6), 1);
  hand.Press("Army");
  for (const Vec3 place : {hidden->Position(), house->Position()}) {
    // A tap on something hidden counts as a tap on the ground: the soldier walks there, and his
    // behaviour does not give away that an enemy is present.
    Tap(place);
    EXPECT_EQ(BehaviourOf(soldier), MoveToPosition);
  }

  // A building whose near side is in sight answers, though its far side has never been seen.
  const Ref<Unit> scout = Spawn("swordsman", At(-6, 30))[0];
  const Ref<Building> seen = Raise("town_center", At(4, 30), 1);
  // These two checks make sure that the case is the intended one: by one question the building
  // counts as hidden, by the other as fully visible. The tap has to go by the second.
  ASSERT_TRUE(FogWarSetup::Instance->GetIfWorldBoundsVisibilityStateIsHideInFogWar(seen->boundsBuilding));
  ASSERT_EQ(FogWarSetup::Instance->GetWorldBoundsVisibilityState(seen->boundsBuilding),
            VisibilityStateInFogWar::FullVisible);
  LookAt(seen->Position());
  hand.Press("Army");
  // Aimed 1 m above the building's position, so the finger meets its body and not the ground at
  // its foot.
  Tap(seen->Position() + kUp);
  EXPECT_EQ(BehaviourOf(scout), AttackBuildings);
}

TEST_F(TouchTest, VillagersGatherFiveToAResourceAndAreCountedByIt) {
  // A cell is 2 m wide with its centre at 2 * cell + 1. Cell 42 is at 85, which is At(5, 5), and
  // cell 44 is at 89, which gives At(9, 5).
  GridmapResources::Instance->RpcSetValueToArrayPositions(NatureResourceType::Gold,
                                                          std::vector<Vec2i>{{42, 42}, {44, 42}});
  // Seven villagers are two more than one resource takes, so some have to go on to the second.
  const Units villagers = Spawn("villager", At(-3, 0), 7);
  EXPECT_EQ(hand.TextOf("IdleVillagers"), "7");
  hand.Press("IdleVillagers");
  battle.Run(1);
  Tap(At(5, 5));
  // The order to gather clears the selection, so the next tap on the ground does not call the
  // villagers away.
  EXPECT_EQ(Selected(), Ids());
  battle.RunUntil([&] { return hand.TextOf("GoldGatherers") == "7"; });
  EXPECT_EQ(hand.TextOf("IdleVillagers"), "0");
  // True for a villager on the far side of x = 7, halfway between the two resources.
  const auto atSecond = [](const Ref<Unit>& unit) {
    return DistanceXZ(unit->Position(), At(9, 5)) < DistanceXZ(unit->Position(), At(5, 5));
  };
  EXPECT_GE(std::ranges::count_if(villagers, atSecond), 1);
  hand.Press("GoldGatherers");
  EXPECT_EQ(Acting(), IdsOf({villagers}));
}

TEST_F(TouchTest, VillagersBuildWhatIsTappedAndRepairWhatIsSelected) {
  const Ref<Building> house = Raise("house", At(4, 0), 0, false);
  const Ref<Unit> villager = Spawn("villager", At(-3, 0))[0];
  Tap(villager->Position());
  Tap(house->Position());
  EXPECT_EQ(BehaviourOf(villager), Build);
  battle.RunUntil([&] { return house->ConstructionBuildingFinished(); }, 90);
  battle.Run(3);

  // The house is finished but not selected, so Repair has nothing to work on and asks for a
  // selection instead.
  hand.Press("Repair");
  EXPECT_THAT(hand.TextOf("PanelTextMessageToPlayer"), testing::HasSubstr("Selecciona"));
  // The damage gives the villager something to repair. Repairing shows as the same behaviour as
  // building.
  house->RemoveHealthPoints(200);
  Tap(house->Position() + kUp);
  EXPECT_EQ(BuildingsSelection::Instance->ListSelectedBuildingBattleId(), Ids{house->BuildingBattleId()});
  hand.Press("Repair");
  battle.Step(3);
  EXPECT_EQ(BehaviourOf(villager), Build);
  Tap(At(-8, 4));
  EXPECT_FALSE(BuildingsSelection::Instance->ThereIsAnyBuildingSelected());
}

TEST_F(TouchTest, BuildingsAreSelectedByKindAndGiveWayToUnits) {
  const Ref<Building> first = Raise("barracks", At(-6, 0));
  const Ref<Building> second = Raise("barracks", At(3, 0));
  Raise("house", At(10, 0));
  Spawn("swordsman", At(0, -6));
  // Bound once and read after each gesture below, so this has to follow the live list and not be a
  // snapshot of it.
  const Ids& selected = BuildingsSelection::Instance->ListSelectedBuildingBattleId();
  // A double tap takes in the other barracks too, but not the house.
  hand.TapWorld(first->Position());
  Tap(first->Position());
  EXPECT_EQ(selected, Ids({first->BuildingBattleId(), second->BuildingBattleId()}));

  Tap(second->Position());
  // With one building selected, a drag that begins at its spawn point moves that point and not the
  // camera.
  hand.Drag(hand.PixelOf(second->PositionToSpawn()), hand.PixelOf(At(6, 7)), 12);
  EXPECT_LT(DistanceXZ(second->PositionToSpawn(), At(6, 7)), 0.5f);

  hand.Press("Army");
  EXPECT_EQ(selected, Ids());
  // Selecting the army also closes an open build menu, just as it drops selected buildings.
  hand.Press("BuildToggle");
  hand.Press("Army");
  EXPECT_FALSE(FindByName("BuildMenu")->IsActive());
}

TEST_F(TouchTest, AVillagerStartsTheConstructionSiteThatIsTapped) {
  const auto& house = Content::Current().Load<SOBuildingCreateCost>(EmpireOf(0) + "/buildings/house/cost");
  const Ref<Unit> villager = Spawn("villager", At(-6, 0))[0];
  // The site is given in metres on the map: (84, 80) is At(4, 0), the spot tapped below.
  battle.Player(0).RefBuildingCreation->RpcCreateTemplateBaseToBuilding(house.Id, 84, 80);
  battle.Run(0.3f);
  ASSERT_TRUE(FindByType<TemplateBaseToBuilding>());
  hand.Press("AllVillagers");
  // A new site calls a villager by itself. Sending him away first means that the Build seen later
  // comes from the tap.
  Tap(At(-8, -4));
  ASSERT_EQ(BehaviourOf(villager), MoveToPosition);
  Tap(At(4, 0));
  EXPECT_EQ(BehaviourOf(villager), Build);
  battle.RunUntil([] { return !FindByType<TemplateBaseToBuilding>(); });
}

TEST_F(TouchTest, ANewSiteCallsTheNearestVillagerOrWithTheSettingOffAnIdleOneFirst) {
  const auto& house = Content::Current().Load<SOBuildingCreateCost>(EmpireOf(0) + "/buildings/house/cost");
  for (const bool onlyDistance : {true, false}) {
    SCOPED_TRACE(onlyDistance);
    GameSettings::Instance->SetSelectVillagerMoreNearToBuild(onlyDistance);
    // The second round is played 16 m further along, away from the villagers of the first. The one
    // left idle there is 25.6 m from the new site, while this round's idle one is 20 m away, so he
    // is still the nearest idle one.
    const float z = onlyDistance ? 0 : 16;
    const Ref<Unit> idle = Spawn("villager", At(-16, z))[0];
    // Some 3.6 m from the site at (4, z), against 20 m for the idle villager. Nearest and idle are
    // therefore never the same one.
    const Ref<Unit> walking = Spawn("villager", At(2, z + 3))[0];
    walking->RpcSetPositionToMove(XZ(At(12, z + 3)));
    battle.Run(0.2f);
    ASSERT_EQ(BehaviourOf(walking), MoveToPosition);

    // The request carries coordinates as bytes. Here 80 + 16 = 96 fits easily.
    battle.Player(0).RefBuildingCreation->RpcCreateTemplateBaseToBuilding(house.Id, 84, Wrap<uint8_t>(80 + z));
    battle.Run(0.3f);
    EXPECT_EQ(BehaviourOf(onlyDistance ? walking : idle), Build);
    EXPECT_EQ(BehaviourOf(onlyDistance ? idle : walking), onlyDistance ? Idle : MoveToPosition);
  }
}

TEST_F(TouchTest, AHeldUnitShowsItsStatsForASecondMore) {
  const Ref<Unit> soldier = Spawn("swordsman", At(0, 0))[0];
  Hold(hand.PixelOf(soldier->Position()));
  // The panel is still up 0.8 s after the finger lifts and is gone after 1.3 s, so the second it
  // stays runs out between the two checks.
  battle.Run(0.8f);
  EXPECT_EQ(hand.TextOf("UnitHealth"), std::to_string(soldier->RefUnitStats().HealthPoints()));
  EXPECT_GT(hand.PixelOf("PanelUnitEnemyInfoInGame").y, hand.PixelOf(soldier->Position()).y);
  battle.Run(0.5f);
  EXPECT_FALSE(FindByName("PanelUnitEnemyInfoInGame")->IsActive());

  // A finger held on bare ground afterwards brings back nothing of the last one.
  hand.Down(hand.PixelOf(At(-6, -6)));
  battle.Run(1.5f);
  EXPECT_FALSE(FindByName("PanelUnitEnemyInfoInGame")->IsActive());
  hand.Up(hand.PixelOf(At(-6, -6)));
}

// A mouse click or a quick finger can go down and up between two frames, and each button takes it all the same.
TEST_F(TouchTest, TheRoundButtonsTakeATapThatIsOverBetweenTwoFrames) {
  // Each opens a panel, which its button of the same name closes.
  for (const auto& [button, panel] : {std::pair{"Settings", "CloseSettings"}, {"Surrender", "Cancel"}}) {
    const Vec2 pixel = hand.PixelOf(button);
    // Both events are posted before any frame runs, so the button finds press and release together
    // in its next frame.
    Screen::Current().Post({.kind = WindowEvent::Kind::MouseDown, .position = pixel});
    Screen::Current().Post({.kind = WindowEvent::Kind::MouseUp, .position = pixel});
    battle.Run(0.6f);
    EXPECT_TRUE(hand.CanReach(panel)) << button;
    if (hand.CanReach(panel)) hand.Press(panel);
    battle.Run(0.6f);
  }
}

// Changes nothing but the mode. The test has to pick the server or the phone before it spawns,
// looks up or taps anything.
class OnlineTouchTest : public TouchBattle {
 protected:
  OnlineTouchTest() : TouchBattle({.mode = BattleMode::Battle1vs1}) {}
};

TEST_F(OnlineTouchTest, AnOrderReachesTheServerAndADeathThereLeavesTheSelection) {
  battle.Server();
  // The map is drawn by lot, but the ground beside a town centre is clear on all of them.
  const Vec3 clearing =
      FromXZ(GridmapResources::Instance->soNatureMapData->listPositionsTownCenters.at(0)) - kForward * 8.0f;
  const Units own = Spawn("swordsman", clearing - kRight * 4.0f, 2);
  const Ref<Unit> enemy = Spawn("villager", clearing + kRight * 2.0f, 1, 1)[0];
  // Ids are the same on server and phone, while a Ref stays with the copy it was taken from. What
  // the phone shows is therefore compared by id.
  const Ids ids = IdsOf({own});
  const uint16_t enemyId = enemy->UnitBattleId();
  battle.Phone();
  // The camera belongs to the phone and was left at the middle of the map, so it has to be moved
  // before the clearing can be tapped.
  LookAt(clearing);
  hand.Press("Army");
  EXPECT_EQ(Acting(), ids);
  Tap(FindUnit(enemyId)->Position());
  EXPECT_LT(DistanceXZ(SelectionGizmo::Instance->Position(), FindUnit(enemyId)->Position()), 2);

  battle.Server();
  // The Refs in own came from the server, so the attack is checked with the server current.
  EXPECT_EQ(BehaviourOf(own[0]), AttackUnits);
  own[1]->ForceRemoveHealthPoints(10000);
  battle.Run(0.5f);
  battle.Phone();
  // The ids are sorted, so ids[0] is the lower one. It belongs to own[0], the survivor, as ids
  // rise in the order of spawning.
  EXPECT_EQ(Selected(), Ids{ids[0]});
  EXPECT_EQ(hand.TextOf("Army"), "1");
}

TEST(SpectatorTouch, HasNoMasksToSetUpAndTouchesNothing) {
  TestBattle battle({.mode = BattleMode::BattleCustom});
  const size_t spectator = battle.AddSpectator();
  battle.Enter(spectator);
  battle.Run(3);
  battle.Phone(spectator);
  Hand watcher(battle);
  // Positions are copied before the first tap, because the battle runs on between taps and the
  // registries can change meanwhile.
  std::vector<Vec3> places;
  for (const auto& [id, unit] : DictionaryUnitsNetworkSyncronized::Instance->AllUnits())
    places.push_back(unit->Position());
  for (const auto& [id, building] : DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings())
    places.push_back(building->Position());
  // With no places the loop would check nothing and still pass.
  ASSERT_FALSE(places.empty());
  for (const Vec3 place : places) {
    CameraMovement::Instance->SetCameraPositionInmediatly(place);
    battle.Step(2);
    watcher.TapWorld(place);
    battle.Run(0.3f);
    EXPECT_TRUE(UnitsSelection::Instance->HashSetSelectedUnitBattleId().empty());
    EXPECT_TRUE(BuildingsSelection::Instance->ListSelectedBuildingBattleId().empty());
  }
}

// The triangle has its right angle at the origin and legs of 4. The point (1, 1) is inside and
// gives 0; (2, -3) lies 3 below the bottom edge. The last triangle has two equal corners and no
// area to divide by, so the distance is the one to the nearest end: 9 - 4 = 5.
TEST(TriangleDistance, IsZeroInsideAndFiniteForATriangleWithoutArea) {
  EXPECT_EQ(DistancePointToTriangle({1, 1}, {0, 0}, {4, 0}, {0, 4}), 0);
  EXPECT_EQ(DistancePointToTriangle({2, -3}, {0, 0}, {4, 0}, {0, 4}), 3);
  EXPECT_EQ(DistancePointToTriangle({9, 0}, {0, 0}, {4, 0}, {4, 0}), 5);
}

}  // namespace
}  // namespace varnokast
