/*
 * Checks the units with abilities of their own: two heroes, raised dead, bombers, wrecking bones
 * and a boss. The tests set up a scene around kMiddle, trigger the ability by an order, a death or
 * mere contact, and let the battle run past its delays. Much of what they check is timing, so the
 * lengths of the runs matter as much as the expected values.
 */
#include "game/units/battlefield.h"
#include "game/units/heroes/so_unit_battle_heroes.h"
#include "game/units/heroes/unit_behaviour_hero.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/resurrection/raised_units.h"
#include "game/units/resurrection/skull_heads.h"

namespace varnokast {

namespace {

class Specials : public Battlefield {
 protected:
  using Skull = MechanicEmpireZovezivuzirSkullHeadToResurrect;

  // The cast is to a reference, so a unit without a hero's behaviour throws std::bad_cast instead
  // of giving null.
  static UnitBehaviourHero& HeroOf(const Unit& unit) {
    return dynamic_cast<UnitBehaviourHero&>(unit.RefUnitBehaviour());
  }

  // Raised units are found by the mark they carry, whichever player owns them.
  static std::vector<Ref<Unit>> Raised() {
    std::vector<Ref<Unit>> units;
    for (const auto& mark : FindAllByType<MechanicEmpireZovezivuzirAlreadyRessurected>())
      units.push_back(mark->GetComponent<Unit>());
    return units;
  }
};
ON_HOST_AND_SERVER(Specials);

TEST_P(Specials, TheHealingHeroWalksUpHealsHisOwnAndThenMustReload) {
  const Ref<Unit> hero = Spawn("hero", 0, {-8, 0});
  const Ref<Unit> near = Spawn("melee_cavalry", 0, {0, 2});
  const Ref<Unit> far = Spawn("melee_cavalry", 0, {0, 8});
  for (const Ref<Unit>& unit : {near, far}) unit->RemoveHealthPoints(100);
  const auto cast = [](Unit& unit) { HeroOf(unit).ExecuteSpecialAttackAtPosition(FromXZ(kMiddle)); };
  const auto& healing = Content::Current().Load<SOUnitBattleHeroLegionaries>("empires/revazaroriv/units/hero/first");
  // 120 health less 100 leaves 20, to which one heal per interval is added. The assertion below
  // makes sure that the sum stays under the maximum, where a surplus heal would go unnoticed.
  const int healed =
      20 + RoundToInt(healing.timeHealingUnitsAlly / healing.timeIntervalToHealth) * healing.healthAmountSpecialAbility;
  ASSERT_LT(healed, 120);
  Order(hero, cast);
  battle.Run(12);
  EXPECT_EQ(HealthOf(near), healed);
  EXPECT_EQ(HealthOf(far), 20);

  // The second order comes during the reload. It is not lost: nothing happens for 30 s more, and
  // then the hero heals without being asked again.
  Order(hero, cast);
  battle.Run(30);
  EXPECT_EQ(HealthOf(near), healed);
  battle.RunUntil([&] { return HealthOf(near) == 120; }, 10);
}

// The heal's interval runs down a frame at a time and the heal comes a frame after it has run out: on coarse frames
// of a quarter second the eight seconds of a heal hold seven heals at frames 0, 5, …, 30, not eight.
TEST_P(Specials, TheHealCountsItsIntervalDownFrameByFrame) {
  const Ref<Unit> hero = Spawn("hero", 0, {-2, 0});
  const Ref<Unit> near = Spawn("melee_cavalry", 0, {0, 1});
  near->RemoveHealthPoints(100);
  const auto& healing = Content::Current().Load<SOUnitBattleHeroLegionaries>("empires/revazaroriv/units/hero/first");
  ASSERT_EQ(healing.timeIntervalToHealth, 1);
  ASSERT_EQ(healing.timeHealingUnitsAlly, 8);
  battle.frameSeconds = 0.25f;
  Order(hero, [](Unit& unit) { HeroOf(unit).ExecuteSpecialAttackAtPosition(FromXZ(kMiddle)); });
  battle.Run(12);
  // An eighth heal would fall on frame 35, after the 32 frames of the spell.
  EXPECT_EQ(HealthOf(near), 20 + 7 * healing.healthAmountSpecialAbility);
}

TEST_P(Specials, TheOtherHeroRaisesFreshSkullsOnceAsUnitsThatBleed) {
  const Ref<Unit> hero = Spawn("hero", 1);
  Spawn("archer", 1, {1, 2})->RemoveHealthPoints(999);
  // The first skull is 6.5 s old when the spell is cast and too old to rise. Of the two fresh ones
  // the second belongs to the other player, so just one archer is raised, at (1, -2).
  battle.Run(6.5f);
  Spawn("archer", 1, {1, -2})->RemoveHealthPoints(999);
  Spawn("archer", 0, {2, 0})->RemoveHealthPoints(999);
  HeroOf(*hero).ExecuteSpecialAttackAtPosition(FromXZ(kMiddle));
  battle.Run(0.5f);
  ASSERT_EQ(Raised().size(), 1u);
  const Ref<Unit> raised = Raised()[0];
  EXPECT_EQ(BehaviourOf(raised), UnitBehaviours::Creating);
  // While he is still being created, damage is refused and the call returns false; after that it
  // returns true.
  EXPECT_FALSE(raised->RemoveHealthPoints(999));

  battle.Run(6);
  EXPECT_EQ(BehaviourOf(raised), UnitBehaviours::Defend);
  EXPECT_LT(DistanceTo(raised, {1, -2}), 0.2f);
  EXPECT_LT(HealthOf(raised), 70);
  EXPECT_TRUE(raised->RemoveHealthPoints(999));
  EXPECT_FALSE(FindByType<Skull>());
}

TEST_P(Specials, AGraveyardRaisesOneForEveryTwoDeathsAndACrystalHeals) {
  Raise("graveyard", 1, kMiddle);
  // Two of the three deaths pay for one raised unit, and the third alone is not enough for
  // another.
  for (int death = 0; death < 3; ++death) Spawn("archer", 1, {20, 0})->RemoveHealthPoints(999);
  battle.Run(3);
  ASSERT_EQ(Raised().size(), 1u);
  const Ref<Unit> raised = Raised()[0];
  raised->RemoveHealthPoints(20);
  // The crystal goes 4 m beyond the unit, on the line that leads away from the graveyard.
  Raise("crystal", 1, XZ(raised->Position()) + Normalized(XZ(raised->Position()) - kMiddle) * 4.0f);
  battle.RunUntil([&] { return HealthOf(raised) == 70; }, 6);
}

TEST_P(Specials, ABomberPassesItsOwnBuildingsAndDiesWithTheEnemiesThatItTouches) {
  // The house stands between the bomber and his goal, so he meets it before the enemies.
  const Ref<Building> own = Raise("house", 1, kMiddle + Vec2(-10, 0));
  const Ref<Unit> bomber = Spawn("bomber", 1, {-14, 0});
  const std::array victims{Spawn("villager", 0), Spawn("villager", 0, {0, 1})};
  bomber->RpcSetPositionToMove(kMiddle);
  battle.RunUntil([&] { return !bomber; }, 10);
  battle.Step(2);
  EXPECT_FALSE(victims[0] || victims[1]);
  EXPECT_FALSE(own->BuildingNeedsReparation());
}

TEST_P(Specials, WreckingBonesHurtOnlyWhileTheyWalk) {
  const Ref<Unit> bones = Spawn("wrecking_bones", 1);
  bones->RefUnitBehaviour().SetBehaviourIdle(bones->Position());
  const Ref<Unit> victim = Spawn("villager", 0, {2, 1});
  battle.Run(3);
  EXPECT_EQ(HealthOf(victim), 40);
  bones->RpcSetPositionToMove(kMiddle + Vec2(8, 0));
  battle.Run(4);
  // A victim already killed counts as hurt, and the check for him has to come before his health is
  // read.
  EXPECT_TRUE(!victim || HealthOf(victim) < 40);
}

TEST_P(Specials, TheBossSweepsACrowdAndFleesOnlyOnceItsBlowIsOver) {
  const Ref<Unit> boss = Spawn("empires/gaia/units/mini_boss/cost", 1);
  std::vector<Ref<Unit>> crowd;
  for (int index = 0; index < 6; ++index)
    crowd.push_back(Spawn("villager", 0, XZ(AngleAxis(60.0f * static_cast<float>(index), kUp) * kForward * 2.0f)));
  battle.RunUntil([&] { return BehaviourOf(boss) == UnitBehaviours::AttackUnits; });
  battle.Run(0.3f);
  // The flight is asked for in the middle of the blow. It has to wait until the sweep has hurt the
  // crowd, and it must not be forgotten afterwards.
  boss->RefUnitBehaviour().SetBehaviourRunToDeath();
  battle.Run(1);
  EXPECT_EQ(BehaviourOf(boss), UnitBehaviours::AttackUnits);
  for (const Ref<Unit>& unit : crowd) EXPECT_LT(HealthOf(unit), 40);
  battle.Run(1);
  EXPECT_EQ(BehaviourOf(boss), UnitBehaviours::RunToDeath);
}

}  // namespace

}  // namespace varnokast
