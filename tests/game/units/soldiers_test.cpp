/*
 * Plays out small battles and checks unit behaviour, damage, orders, upgrades, fog and formations
 * by their outcome. A typical test spawns units, gives orders, advances the battle with Step, Run
 * or RunUntil, and then reads behaviour, health or distance. Spawn and DistanceTo take offsets
 * from kMiddle, while SpawnUnit, Raise and the orders take positions on the map. Server and Phone
 * choose whose world is current, so a test calls Phone before it looks up a CopyOf and Server
 * before it acts on the real units again. A Ref turns false when its unit or building is gone,
 * which is how deaths are detected.
 */
#include "game/battle_setup/players/player_send_commands_to_server_manager.h"
#include "game/units/battlefield.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/damage/bleeding.h"
#include "game/units/damage/dealer_all_damager_maker.h"
#include "game/units/registry/battle_formations.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/layer_mask_setup_for_collisions.h"
#include "game/units/view/jobs_to_move_and_rotate_units.h"
#include "game/world/fog_of_war/fog_war_setup.h"

namespace varnokast {

namespace {

using enum UnitBehaviours;

using Soldiers = Battlefield;
ON_HOST_AND_SERVER(Soldiers);

// The way runs along z = 0 from x = -15 to x = 15 and passes 2 m from the villager. A plain move
// must not turn into a fight, so his 40 health stay whole.
TEST_P(Soldiers, MarchPastAnEnemyWhenToldToAndDefendWhereTheWayEnds) {
  const Ref<Unit> soldier = Spawn("swordsman", 0, {-15, 0});
  const Ref<Unit> bystander = Spawn("villager", 1, {0, 2});
  Order(soldier, [](Unit& unit) { unit.RpcSetPositionToMove(kMiddle + Vec2(15, 0)); });
  battle.RunUntil([&] { return BehaviourOf(soldier) == Defend; });
  EXPECT_LT(DistanceTo(soldier, {15, 0}), 0.6f);
  EXPECT_EQ(HealthOf(bystander), 40);

  // A finite point far outside the map is pulled to its edge instead of being refused. The edge
  // lies at 160, so a soldier who really walks there ends up beyond x = 140.
  Order(soldier, [](Unit& unit) { unit.RpcSetPositionToMove({1e9f, 80}); });
  battle.RunUntil([&] { return BehaviourOf(soldier) == Defend; }, 60);
  // The phone's copy trails the server's unit, so it gets a second to settle before the two
  // positions are compared to within 2 cm.
  battle.Run(1);
  battle.Phone(0);
  EXPECT_GT(soldier->Position().x, 140);
  EXPECT_LT(Distance(CopyOf(soldier)->Position(), soldier->Position()), 0.02f);
}

TEST_P(Soldiers, StrikeAtTheirPaceForDamagePlusBonusLessArmour) {
  const Ref<Unit> spearman = Spawn("spearman", 0);
  const Ref<Unit> rider = Spawn("melee_cavalry", 1, {1.5f, 0});
  // The handler below hears of damage between any units, so a blow struck by the rider would spoil
  // both the count and the expected amount. Idle keeps him from striking back.
  rider->RefUnitBehaviour().SetBehaviourIdle(rider->Position());
  std::vector<double> blows;
  DealerAllDamagerMaker::Instance->OnUnitsDamage_DamagerMaker_DamageApplied.Add(
      [&](const DamagerMaker&, int16_t damage) {
        // Six of damage plus 16 of bonus less 2 of armour makes 20 for a blow.
        EXPECT_EQ(damage, 6 + 16 - 2);
        blows.push_back(battle.Now());
      });
  battle.RunUntil([&] { return !rider; });
  // The rider starts with 120 health, which six blows of 20 use up; five of them have been
  // reported by the time his Ref is empty.
  ASSERT_EQ(blows.size(), 5u) << "and the sixth kills";
  // One cycle is the wind-up of 0.5 s plus the reload of 1.2 s, so 1.7 s. The last two blows are
  // compared because by then the spearman is in his steady rhythm.
  EXPECT_NEAR(blows[4] - blows[3], 0.5 + 1.2, 0.1);
  battle.RunUntil([&] { return BehaviourOf(spearman) == Defend; }, 2);
}

// With no reload at all, a blow is followed by the next wind-up in the same frame: the strikes come one wind-up apart,
// with no frame between them. Frames of a 32nd of a second hold the half second of the wind-up exactly.
TEST_P(Soldiers, StrikeAgainAtOnceOnceReloaded) {
  battle.frameSeconds = 1.0f / 32;
  auto& generation = Content::Current().Load<SOUnitBattle>("empires/revazaroriv/units/spearman/first");
  // The expected gap below is this very value, and 0.5 s is exactly 16 frames of 1/32 s. A changed
  // wind-up in the content stops the test here instead of failing later for no clear reason.
  ASSERT_EQ(generation.attackingAnimationTime, 0.5f);
  // The reload is cleared before the spearman is spawned, so that he fights with it from his first
  // blow.
  generation.attackReloadTime = 0;
  const Ref<Unit> spearman = Spawn("spearman", 0);
  const Ref<Unit> rider = Spawn("melee_cavalry", 1, {1.5f, 0});
  rider->RefUnitBehaviour().SetBehaviourIdle(rider->Position());
  std::vector<double> blows;
  DealerAllDamagerMaker::Instance->OnUnitsDamage_DamagerMaker_DamageApplied.Add(
      [&](const DamagerMaker&, int16_t) { blows.push_back(battle.Now()); });
  battle.RunUntil([&] { return !rider; });
  ASSERT_GE(blows.size(), 3u);
  // The tolerance is smaller than one frame of 0.031 s, so a single idle frame between a blow and
  // the next wind-up already fails.
  EXPECT_NEAR(blows[2] - blows[1], 0.5, 0.01);
}

// The model's speed is its gap to the unit over the gap of a full walk, and it rests only below 0.005 of that.
TEST_P(Soldiers, WalkTheirModelsUntilTheirSpeedIsAlmostNothing) {
  const Ref<Unit> soldier = Spawn("swordsman", 0);
  battle.Run(1);
  battle.Phone(0);
  Unit& copy = *CopyOf(soldier);
  const JobsToMoveAndRotateUnits& jobs = *JobsToMoveAndRotateUnits::Instance;
  const float walk = jobs.lenghtToNormalizeMovementLenght;
  for (const float share : {2.0f, 0.5f, 0.1f, 0.006f, 0.004f}) {
    // The model is set apart from its unit anew for each share, so the gap measured by MoveUnit
    // does not depend on the pass before. A share of 2 must give a speed of 2, not be cut to 1,
    // while 0.006 still walks and 0.004 gives exactly 0.
    copy.transformUnit3DVisual->SetPosition(copy.Position() + Vec3(share * walk, 0, 0));
    const float speed = jobs.MoveUnit(copy);
    if (share > 0.005f)
      EXPECT_NEAR(speed, share, 1e-4f) << share;
    else
      EXPECT_EQ(speed, 0) << share;
  }
}

TEST_P(Soldiers, ChaseWhatTheySeeUnlessTheyHoldTheirGround) {
  const Ref<Unit> holder = Spawn("swordsman", 0);
  // The order to hold comes before the prey appears, so the soldier has no chance to start a chase
  // that would then have to be broken off.
  Order(holder, [](Unit& unit) { unit.RefUnitBehaviour().RpcSetUnitStateDefend(); });
  const Ref<Unit> prey = Spawn("villager", 1, {5, 0});
  battle.Run(3);
  EXPECT_LT(DistanceTo(holder, {}), 0.1f);

  // The friend stands 2 m away and the prey 5 m, and the order names both, the friend first.
  // Neither being nearer nor being listed first may make him a target.
  const Ref<Unit> friendly = Spawn("villager", 0, {-2, 0});
  Order(holder, [&](Unit& unit) {
    unit.RpcSetPositionToAttackUnits(kMiddle, {friendly->UnitBattleId(), prey->UnitBattleId()});
  });
  battle.RunUntil([&] { return !prey; });
  EXPECT_EQ(HealthOf(friendly), 40);

  // No order names this villager. The attack order has ended the holding of ground, so the soldier
  // has to go after him unasked.
  const Ref<Unit> next = Spawn("villager", 1, {11, 0});
  battle.RunUntil([&] { return !next; });
}

TEST_P(Soldiers, PatrolBackAndForthAndResumeAfterAFight) {
  const Ref<Unit> guard = Spawn("melee_cavalry", 0, {-12, 0});
  // He stands 5 m beside the route, so the guard has to leave it to kill him and find the way back
  // afterwards.
  const Ref<Unit> intruder = Spawn("villager", 1, {6, 5});
  Order(guard, [](Unit& unit) { unit.RpcAddPositionToPatrolRoute(kMiddle + Vec2(12, 0)); });
  battle.RunUntil([&] { return !intruder; });
  // The ends are awaited in this order, so after the fight the guard must walk the whole route in
  // both directions, not merely return to one end.
  for (const float end : {-12, 12, -12}) battle.RunUntil([&] { return DistanceTo(guard, {end, 0}) < 1; });
  EXPECT_EQ(BehaviourOf(guard), Patrol);
}

TEST_P(Soldiers, OfEveryKindBringDownABuildingEvenFromInsideTheirMinimumRange) {
  for (const char* kind : {"swordsman", "archer", "melee_cavalry", "melee_siege", "ranged_siege"}) {
    SCOPED_TRACE(kind);
    const Ref<Building> house = Raise("house", 1, kMiddle);
    house->RefHealthPointsComponent().SetHealthPointsMax(40);
    house->RefHealthPointsComponent().SetHealthPoints(40);
    // The ranged siege starts 3 m from the house, inside its minimum range, and the others walk up
    // from 14 m. The comparison goes through std::string because two const char pointers would be
    // compared by address.
    const Ref<Unit> soldier = Spawn(kind, 0, {kind == std::string("ranged_siege") ? -3 : -14, 0});
    Order(soldier, [&](Unit& unit) { unit.RpcSetPositionToAttackBuildings(kMiddle, {house->BuildingBattleId()}); });
    battle.RunUntil([&] { return !house; });
    battle.RunUntil([&] { return BehaviourOf(soldier) == Defend; }, 3);
    // The soldier leaves before the next kind is spawned, so that he can't help to bring down the
    // next house.
    Order(soldier, [](Unit& unit) { unit.RpcSacrificeUnit(); });
    EXPECT_FALSE(soldier);
  }
}

TEST_P(Soldiers, OfTwoMixedArmiesFightToTheEnd) {
  std::array<std::vector<Ref<Unit>>, 2> armies;
  const std::array kinds{"swordsman",  "spearman",       "melee_cavalry", "archer",
                         "skirmisher", "ranged_cavalry", "melee_siege",   "ranged_siege"};
  for (uint8_t seat = 0; seat < 2; ++seat) {
    for (int index = 0; index < 24; ++index) {
      // Integer division lays out four columns of six and gives three soldiers of each kind. Index
      // 13, for example, is a skirmisher (13 / 3 = 4) in the column at 12 + 2 * 2 = 16 and at 1 *
      // 2 - 5 = -3 across. Seat 0 takes the negated offset, so the armies mirror each other
      // through the middle.
      const Vec2 offset(static_cast<float>(12 + index / 6 * 2), static_cast<float>(index % 6 * 2 - 5));
      armies[seat].push_back(Spawn(kinds[index / 3], seat, seat == 0 ? -offset : offset));
    }
  }
  const auto alive = [&](int seat) {
    return std::ranges::count_if(armies[seat], [](const Ref<Unit>& unit) { return unit != nullptr; });
  };
  // At most 24 rounds of 5 s are played, two minutes in all, and the loop ends early once a side
  // is wiped out.
  for (int round = 0; round < 24 && alive(0) > 0 && alive(1) > 0; ++round) {
    for (const auto& army : armies) {
      for (const Ref<Unit>& unit : army) {
        // Units that have come to rest are sent to the middle again. Those that are fighting or
        // walking are left alone, since a new order would break off what they do.
        if (unit && BehaviourOf(unit) == Defend)
          unit->RefUnitBehaviour().SetBehaviourMoveToPositionAttacking(FromXZ(kMiddle));
      }
    }
    battle.Run(5);
  }
  // Either side may win, but a battle that stalls with survivors on both sides fails.
  EXPECT_EQ(std::min(alive(0), alive(1)), 0);
}

TEST_P(Soldiers, TakeAnAttackMoveAtOnceOnTheirWayOut) {
  for (const auto& kindAndSeat : {std::pair("swordsman", 0), {"hero", 0}, {"bomber", 1}}) {
    const auto seat = static_cast<uint8_t>(kindAndSeat.second);
    // The first rally point is the place of birth itself, the second lies 20 m away from it.
    for (const Vec2 rally : {Vec2(), Vec2(0, 20)}) {
      SCOPED_TRACE(fmt::format("{} sent {} m", kindAndSeat.first, Length(rally)));
      const SOUnitCreateCost& cost = *DictionarySOUnitType::Instance->GetSOUnitCreateCost(
          seat, Content::Current().Load<SOUnitType>(fmt::format("units/types/{}", kindAndSeat.first)));
      Unit& unit = Unit::Create(cost, FromXZ(kMiddle), TestBattle::Player(seat));
      // The rally point has to be set between Create and Spawn, which is why the unit is built
      // here step by step instead of with the Spawn helper.
      unit.SetPositionToMoveWhenIsSpawned(kMiddle + rally);
      unit.Spawn(TestBattle::Player(seat).RefNetworkConnection);
      const Ref<Unit> soldier = unit;
      // No frame runs between the spawn and this order, so it reaches a unit that is still on its
      // way out.
      soldier->RpcSetPositionToMoveAttacking(kMiddle + Vec2(-20, 0));
      // The direct way is 20 m. Going by the second rally point first would make it 20 m plus
      // about 28 m.
      battle.RunUntil([&] { return DistanceTo(soldier, {-20, 0}) < 1; }, 15);
      soldier->ForceRemoveHealthPoints(999);
      battle.Step(2);
    }
  }
}

TEST_P(Soldiers, DropOrdersToNowhereOrAgainstFriendsAndAllOrdersOfABeatenPlayer) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const Ref<Unit> soldier = Spawn("swordsman", 0);
  // What a modified phone might send.
  for (const auto& [point, place] : {std::pair(Vec2(kNan, 80), std::optional<Vec3>()),
                                     {Vec2(80, -kInfinity), std::nullopt},
                                     {Vec2(-5, 300), Vec3(0, 0, 160)},
                                     {Vec2(50, 60), Vec3(50, 0, 60)}}) {
    // A coordinate that is NaN or infinite refuses the whole point. A finite one is clamped on its
    // own axis to 0 to 160, so (-5, 300) becomes x = 0 and z = 160. The second coordinate of the
    // point turns into z, and the height stays 0.
    EXPECT_EQ(soldier->AcceptOrder(point), place) << point.x << ", " << point.y;
  }

  const Ref<Unit> friendly = Spawn("villager", 0, {-3, 0});
  const Ref<Building> house = Raise("house", 0, kMiddle + Vec2(0, -5));
  const uint16_t friendlyId = friendly->UnitBattleId();
  const uint16_t houseId = house->BuildingBattleId();
  // The list holds a friend and a number taken from no unit of this test, so nothing is left to
  // attack, and the soldier has to stay in Defend instead of walking to the given point.
  Order(soldier, [&](Unit& unit) { unit.RpcSetPositionToAttackUnits(kMiddle, {friendlyId, 9999}); });
  Order(soldier, [&](Unit& unit) { unit.RpcSetPositionToAttackBuildings(kMiddle, {houseId}); });
  battle.Run(3);
  EXPECT_EQ(BehaviourOf(soldier), Defend);
  EXPECT_EQ(HealthOf(friendly), 40);
  EXPECT_FALSE(house->BuildingNeedsReparation());

  TestBattle::Player(0).RefPlayerSendCommandsToServerManager->SetCanSendDataStatus(false);
  // The same point was accepted above, so the refusal can come only from the state of the player.
  EXPECT_EQ(soldier->AcceptOrder({50, 60}), std::nullopt);
  Order(soldier, [](Unit& unit) { unit.RpcSetPositionToMove(kMiddle + Vec2(10, 0)); });
  Order(soldier, [](Unit& unit) { unit.RpcSacrificeUnit(); });
  battle.Run(3);
  // The sacrifice must have been dropped as well. This is an ASSERT because the next line reads
  // the soldier's position.
  ASSERT_TRUE(soldier);
  EXPECT_LT(DistanceTo(soldier, {}), 0.5f);
}

TEST_P(Soldiers, OfABeatenPlayerRunAndTakeNoMoreOrders) {
  const Ref<Unit> soldier = Spawn("swordsman", 0);
  soldier->RefUnitBehaviour().SetBehaviourRunToDeath();
  // The order would lead him back to where he began. Being about 10 m away after 7 s shows that he
  // kept running.
  Order(soldier, [](Unit& unit) { unit.RpcSetPositionToMove(kMiddle); });
  battle.Run(7);
  EXPECT_EQ(BehaviourOf(soldier), RunToDeath);
  EXPECT_NEAR(DistanceTo(soldier, {}), 10, 0.6f);
}

TEST_P(Soldiers, GainLevelsAndResearchWhetherTheyWereBornBeforeOrAfter) {
  const Ref<Unit> old = Spawn("swordsman", 0);
  // He is hurt before the research, so that a raised maximum can be told apart from a full heal.
  // The maximum grows by 18, from 70 to 88, and his 60 health become 78, with the 10 still
  // missing.
  old->RemoveHealthPoints(10);
  Research(0, "veterans");
  Research(0, "armor_1");
  const Ref<Unit> young = Spawn("swordsman", 0, {2, 0});
  // A swordsman of the other player, who must keep level 0, 70 health and 1 armour.
  const Ref<Unit> foreign = Spawn("swordsman", 1, {30, 0});
  battle.Step(3);
  battle.Phone(0);
  for (const auto& [unit, level, health, armor] : {std::tuple(old, 1, 78, 3), {young, 1, 88, 3}, {foreign, 0, 70, 1}}) {
    EXPECT_EQ(CopyOf(unit)->LevelUnit(), level);
    EXPECT_EQ(HealthOf(CopyOf(unit)), health);
    EXPECT_EQ(CopyOf(unit)->RefUnitStats().Armor(), armor);
  }
}

using Hits = Battlefield;
// Hits is the same fixture as Soldiers under another suite name, so its tests use the same
// helpers.
ON_HOST_AND_SERVER(Hits);

TEST_P(Hits, OverAnAreaLandAfterTheirDelayAndFadeTowardsTheRim) {
  const Ref<Unit> catapult = Spawn("ranged_siege", 0, {-30, 0});
  const Ref<Unit> own = Spawn("villager", 0, {0, 1});
  // The victims stand at the centre of the hit, just inside its radius of 4 m and 1 m outside it.
  const std::array victims{Spawn("villager", 1), Spawn("villager", 1, {3.9f, 0}), Spawn("villager", 1, {0, -5})};
  DealerAllDamagerMaker::Instance->AddDamagerMakerArea(*catapult, 4, false, FromXZ(kMiddle),
                                                       LayerMaskSetupForCollisions::UnitLayerOf(1), {}, 1);
  // The catapult is gone before its shot lands, so the pending hit must not depend on its maker
  // being alive.
  catapult->ForceRemoveHealthPoints(999);
  battle.Run(0.9f);
  EXPECT_EQ(HealthOf(victims[0]), 40);
  // The two runs end 0.9 s and 1.1 s after the shot, on either side of its delay of 1 s.
  battle.Run(0.2f);
  EXPECT_FALSE(victims[0]);
  EXPECT_EQ(HealthOf(victims[1]), 40 - 17);
  EXPECT_EQ(HealthOf(victims[2]), 40);
  // He stands 1 m from the centre and is spared because the layer passed above is that of seat 1.
  EXPECT_EQ(HealthOf(own), 40);
}

TEST_P(Hits, LeaveABuildingCrumblingInSilenceUntilItIsRepaired) {
  const Ref<Building> house = Raise("house", 0, kMiddle);
  HealthPointsComponent& health = house->RefHealthPointsComponent();
  const auto& rules = *house->GetComponent<RemoveHealthPointsByBleedingDamageComponent>();
  // Rounding down puts the health at or just below the threshold, so the bleeding starts without
  // any blow.
  const auto low = Wrap<int16_t>(FloorToInt(health.HealthPointsMax() * rules.thresholdHealthPointsToBleeding));
  health.SetHealthPoints(low);
  battle.Run(3);
  // Two losses fit into the three seconds. While they go on the sound of losing health is barred,
  // and full health both stops the loss and allows the sound again.
  EXPECT_EQ(health.HealthPoints(), low - 2 * rules.quantityHealthPoints);
  EXPECT_FALSE(health.CanPlaySoundHealthLose());
  health.SetHealthPoints(health.HealthPointsMax());
  battle.Run(3);
  EXPECT_EQ(health.HealthPoints(), health.HealthPointsMax());
  EXPECT_TRUE(health.CanPlaySoundHealthLose());
}

TEST_P(Hits, MissAsOftenAsAccuracyAndDistanceSayAndAreToldWithNoDamage) {
  constexpr int kShots = 400;
  const Ref<Building> house = Raise("house", 1, kMiddle + Vec2(0, 30));
  // The health must outlast hundreds of hits, as a fallen target would end the count early. The
  // value still fits into int16_t, whose limit is 32767.
  house->RefHealthPointsComponent().SetHealthPointsMax(30000);
  house->RefHealthPointsComponent().SetHealthPoints(30000);
  const Ref<Unit> target = Spawn("swordsman", 1);
  target->RefHealthPointsComponent().SetHealthPointsMax(30000);
  target->RefHealthPointsComponent().SetHealthPoints(30000);
  target->RefUnitBehaviour().SetBehaviourIdle(target->Position());
  int landed = 0;
  int missed = 0;
  // The conditional yields the counter itself, so one of the two is incremented. A miss arrives as
  // a report with damage 0.
  const auto count = [&](const DamagerMaker&, int16_t damage) { ++(damage > 0 ? landed : missed); };
  DealerAllDamagerMaker::Instance->OnUnitsDamage_DamagerMaker_DamageApplied.Add(count);
  DealerAllDamagerMaker::Instance->OnBuildingDamage_DamagerMaker_DamageApplied.Add(count);

  // The chance to hit is the accuracy, for a shot from afar or at a building times the curve of closeness.
  struct Shot {
    const char* kind;
    bool atHouse;
    float distance;
    float misses;
  };
  // The curve gives 0.7 at 20 m. A sure hitter then misses a building with 1 - 0.7 = 0.3, and an
  // archer with accuracy 0.95 misses a unit with 1 - 0.665 = 0.335. At 1 m accuracy alone counts.
  for (const Shot& shot : {Shot{"swordsman", false, 1, 0},
                           {"swordsman", true, 20, 0.3f},
                           {"archer", false, 1, 0.05f},
                           {"archer", false, 20, 1 - 0.95f * 0.7f}}) {
    SCOPED_TRACE(fmt::format("{} at {} m", shot.kind, shot.distance));
    const Vec3 aim = shot.atHouse ? house->Position() : target->Position();
    const Ref<Unit> attacker = Spawn(shot.kind, 0, XZ(aim) - kMiddle - Vec2(shot.distance, 0));
    attacker->RefUnitBehaviour().SetBehaviourIdle(attacker->Position());
    // The handlers stay subscribed for the whole test, so the counters start again for each kind
    // of shot.
    landed = missed = 0;
    for (int index = 0; index < kShots; ++index) {
      DealerAllDamagerMaker::Instance->AddDamagerMaker(*attacker, shot.atHouse ? nullptr : target,
                                                       shot.atHouse ? house : nullptr, aim, {}, {}, 0);
    }
    battle.Step(2);
    EXPECT_EQ(landed + missed, kShots);
    // Hits are drawn at random. With 400 shots at a chance of 0.335 the standard deviation is
    // about 0.024, so the tolerance is roughly three of them.
    EXPECT_NEAR(static_cast<float>(missed) / kShots, shot.misses, 0.07f);
    attacker->ForceRemoveHealthPoints(999);
  }
}

TEST(AllyAlerts, CallTheTeamMatesOfAHurtOrFallenSoldierButNotHisComradesNorForASacrifice) {
  // Seats 0 and 2 form one team against seat 1, which makes the soldier of seat 2 a team mate and
  // the second one of seat 0 a comrade.
  TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1, 0}, .teams = {0, 1, 0}});
  battle.Run(1);
  battle.Server();
  using enum UnitBehaviours;
  for (const char* how : {"hurt", "killed", "sacrificed"}) {
    SCOPED_TRACE(how);
    // Being static, the row keeps its value between passes: the scenes take place at 65, 90 and
    // 115, 25 m apart.
    static float row = 40;
    const Vec2 place(100, row += 25);
    const Ref<Unit> victim = SpawnUnit("swordsman", 0, place);
    const Ref<Unit> comrade = SpawnUnit("swordsman", 0, place + Vec2(0, 2));
    const Ref<Unit> mate = SpawnUnit("swordsman", 2, place + Vec2(0, -2));
    const Ref<Unit> enemy = SpawnUnit("swordsman", 1, place - Vec2(60, 0));  // who never misses
    battle.Run(1);
    // All must be at rest beforehand, or the mate's later behaviour would say nothing about the
    // alert.
    for (const Ref<Unit>& unit : {victim, comrade, mate}) ASSERT_EQ(BehaviourOf(unit), Defend);

    if (how == std::string("sacrificed")) {
      // The victim gets the position of an attacker, so the sacrifice has somewhere to call the
      // mate to and must still leave him in Defend.
      victim->PositionLastAttacker = enemy->Position();
      battle.Phone(0);
      CopyOf(victim)->RpcSacrificeUnit();
      battle.Server();
    } else {
      // With 1 health left the same blow kills instead of hurting.
      if (how == std::string("killed")) victim->RefHealthPointsComponent().SetHealthPoints(1);
      DealerAllDamagerMaker::Instance->AddDamagerMaker(*enemy, victim, nullptr, victim->Position(), {}, {}, 0);
    }
    battle.Step(3);
    EXPECT_EQ(BehaviourOf(mate), how == std::string("sacrificed") ? Defend : MoveToPositionAttacking);
    EXPECT_EQ(BehaviourOf(comrade), Defend);
    for (const Ref<Unit>& unit : {victim, comrade, mate, enemy}) {
      if (unit) unit->ForceRemoveHealthPoints(999);
    }
    battle.Step(2);
  }
}

TEST(Counters, WinAgainstTheSameCostOfWhatTheyAreMeantToBeat) {
  constexpr int kBudget = 1000;
  // The first of each pair is meant to win and plays seat 0. Both seats have the same empire.
  const std::array<std::array<std::string, 2>, 6> duels{{{"spearman", "melee_cavalry"},
                                                         {"melee_cavalry", "archer"},
                                                         {"skirmisher", "archer"},
                                                         {"archer", "spearman"},
                                                         {"swordsman", "spearman"},
                                                         {"swordsman", "skirmisher"}}};
  for (const auto& kinds : duels) {
    TestBattle battle({.empires = {0, 0}});
    const auto alive = [](uint8_t seat) {
      return DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(seat);
    };
    for (uint8_t seat = 0; seat < 2; ++seat) {
      // Units are bought until the budget is reached, so the last one may exceed it: at a cost of
      // 70 there would be 15 units for 1050. Wood, gold and food count alike.
      for (int spent = 0, index = 0; spent < kBudget; ++index) {
        const Ref<Unit> unit =
            SpawnUnit(kinds[seat], seat, Vec2(80 + (seat == 0 ? -1 : 1) * (4 + index / 8), 76 + index % 8));
        const SOUnitCreateCost& cost = *unit->SoUnitBattle().soUnitCreateCostOwner;
        spent += cost.woodCost + cost.goldCost + cost.foodCost;
      }
    }
    battle.RunUntil([&] { return alive(0) == 0 || alive(1) == 0; }, 120);
    EXPECT_GT(alive(0), 0) << kinds[0] << " lost to " << alive(1) << " " << kinds[1];
  }
}

TEST_P(Soldiers, TakeTheirSightAlongWhenTheyLeaveTheFieldAlive) {
  const Ref<Unit> scout = Spawn("swordsman", 0, {0, 40});
  const Vec3 watched = FromXZ(kMiddle + Vec2(2, 40));
  battle.Run(1);
  battle.Phone(0);
  ASSERT_EQ(FogWarSetup::Instance->GetWorldPositionVisibilityState(watched), VisibilityStateInFogWar::FullVisible);

  battle.Server();
  // Despawn takes him off the field without a death. The spot 2 m beside him must drop from full
  // to partial visibility, so his sight has to go with him.
  scout->Despawn();
  battle.Run(1);
  battle.Phone(0);
  EXPECT_EQ(FogWarSetup::Instance->GetWorldPositionVisibilityState(watched), VisibilityStateInFogWar::PartialVisible)
      << "its figure stays behind, but sees nothing";
}

TEST(Formations, PutTheFullRowBeyondThePointAndCentreTheRest) {
  const std::vector<uint16_t> ids{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const auto offsets = BattleFormations::FormationSquare(ids, Quat());
  // Ten units make a row of seven and a row of three, 1.1 m apart in both directions. The full row
  // runs from x = 3.3 to -3.3 at z = 0.55, and the rest stand at 1.1, 0 and -1.1 at z = -0.55.
  for (const auto& [id, expected] :
       {std::pair(0, Vec3(3.3f, 0, 0.55f)), {6, {-3.3f, 0, 0.55f}}, {7, {1.1f, 0, -0.55f}}, {8, {0, 0, -0.55f}}}) {
    EXPECT_LT(Distance(offsets.at(id), expected), 0.001f) << id;
  }
  // A single unit goes exactly to the point, whatever the rotation.
  EXPECT_TRUE(IsZero(BattleFormations::FormationSquare({ids.data(), 1}, Euler({0, 70, 0})).at(0)));
}

}  // namespace

}  // namespace varnokast
