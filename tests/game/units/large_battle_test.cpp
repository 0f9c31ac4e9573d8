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

}  // namespace

}  // namespace varnokast
