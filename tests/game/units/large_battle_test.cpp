#include "game/units/heroes/i_unit_behaviour_hero.h"
#include "game/units/resurrection/raised_units.h"
#include "support/armies.h"
#include "support/simulated_network.h"

namespace varnokast {

namespace {

TEST(LargeBattle, FitsTheBandwidthAndALateSpectatorEndsWithTheServersArmies) {
  TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1}});
  battle.Run(1);
  battle.Server();
  const std::array kinds{"swordsman", "archer", "spearman", "melee_cavalry", "skirmisher"};
  std::vector<Ref<Unit>> units;
  for (int index = 0; index < 420; ++index) {
    const int seat = index % 2;
    const int rank = 15 + index / 60 * 2;
    units.push_back(SpawnUnit(kinds[index % 5], seat, Vec2(seat == 0 ? 80 - rank : 80 + rank, 65 + index / 2 % 30)));
  }
  battle.Run(1);
  for (const Ref<Unit>& unit : units) unit->RpcSetPositionToMoveAttacking({80, unit->Position().z});

  const size_t& bytes = battle.Shared<SimulatedNetwork>().LineAt(0).bytesToClient;
  for (int second = 0; second < 12; ++second) {
    const size_t before = bytes;
    battle.Run(1);
    EXPECT_LE(bytes - before, 48 * 1024u) << "in second " << second;
  }

  const size_t spectator = battle.AddSpectator();
  battle.Enter(spectator);
  battle.Run(3);
  battle.Server();
  std::erase(units, nullptr);
  for (const Ref<Unit>& unit : units) unit->RefUnitBehaviour().SetBehaviourIdle(unit->Position());
  battle.Run(3);
  std::erase(units, nullptr);
  ASSERT_FALSE(units.empty());
  battle.Phone(spectator);
  for (const Ref<Unit>& unit : units) {
    ASSERT_EQ(HealthOf(CopyOf(unit)), HealthOf(unit));
    ASSERT_LT(Distance(CopyOf(unit)->Position(), unit->Position()), 0.1f);
  }
}

TEST(Spectators, WatchHeroesCastFightersFallAndTheDeadRiseWithoutAFault) {
  TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1}});
  battle.Run(1);
  const size_t spectator = battle.AddSpectator();
  battle.Enter(spectator);
  battle.Run(2);
  battle.Server();
  const Vec2 middle(80, 80);
  // Out of each other's sight.
  const Ref<Unit> healer = SpawnUnit("hero", 0, middle - Vec2(20, 0));
  const Ref<Unit> raiser = SpawnUnit("hero", 1, middle + Vec2(20, 0));
  const Ref<Unit> wounded = SpawnUnit("swordsman", 0, middle - Vec2(18, 2));
  wounded->RemoveHealthPoints(30);
  SpawnUnit("archer", 1, middle + Vec2(18, 2))->RemoveHealthPoints(999);
  Research(0, "veterans");
  battle.Run(1);
  const auto cast = [](const Ref<Unit>& hero, Vec2 point) {
    dynamic_cast<IUnitBehaviourHero&>(hero->RefUnitBehaviour()).ExecuteSpecialAttackAtPosition(FromXZ(point));
  };
  cast(healer, middle - Vec2(18, 2));
  cast(raiser, middle + Vec2(18, 2));
  battle.Run(8);
  battle.Phone(spectator);
  const Ref<Unit> seen = CopyOf(wounded);
  ASSERT_TRUE(seen);
  EXPECT_EQ(HealthOf(seen), HealthOf(wounded));
  EXPECT_GT(HealthOf(seen), seen->RefHealthPointsComponent().HealthPointsMax() - 30);
  EXPECT_EQ(seen->LevelUnit(), 1);
  battle.Server();
  EXPECT_EQ(FindAllByType<MechanicEmpireZovezivuzirAlreadyRessurected>().size(), 1u);
}

}  // namespace

}  // namespace varnokast
