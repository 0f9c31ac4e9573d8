/*
 * Plays the Colossus stage to a victory, to a defeat and through an undisturbed wait, each on a
 * fresh battle whose opening conversation the fixture has already ended. The tests give orders by
 * Rpc or remove health directly, run the battle until a condition or a time limit, and then read
 * the result from the campaign's player data. References to units turn empty when the units die,
 * so the tests check them again after time has passed.
 */
#include "game/buildings/entity/building.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/outcome/battle_winner_campaing.h"
#include "game/core/scriptable_event.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/villagers/unit_villager.h"
#include "platform/net/network_server.h"
#include "support/armies.h"
#include "support/stage_battle.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

/// The Colossus on its lowest tier, played with the Zovezivuzir.
class ColossusStage : public testing::Test {
 protected:
  ColossusStage() { EndOpeningConversation(battle, false); }

  std::vector<Ref<Unit>> UnitsOf(uint8_t seat, bool villagers) const {
    return UnitsInSeat(seat, villagers ? "villager" : "soldiers");
  }

  Ref<Unit> Colossus() const {
    // The boss is told apart by its unit type among seat 1's soldiers, searched anew at each call.
    // The result is empty once it has died, so callers must check it.
    const uint8_t boss = Content::Current().Load<SOUnitType>("units/types/mini_boss").id;
    for (const Ref<Unit>& unit : UnitsOf(1, false)) {
      if (unit->SoUnitTypeId() == boss) return unit;
    }
    return {};
  }

  static bool Decided() { return StageBattle::Decided(); }

  StageBattle battle{
      {.empires = {1, 0}, .map = "world/maps/campaign/colossus", .stageScene = "StageZovezivuzirColossus"}};
};

TEST_F(ColossusStage, IsWonByLuringTheColossusBetweenTheGateTowers) {
  const Ref<Unit> boss = Colossus();
  ASSERT_TRUE(boss);
  // One archer walks into the clearing to wake it and runs back; the army waits at the gate.
  std::vector<Ref<Unit>> army = UnitsOf(0, false);
  // The army must hold at least one ranged unit, because the search result is dereferenced at
  // once.
  const Ref<Unit> scout =
      *std::ranges::find_if(army, [](const Ref<Unit>& unit) { return unit->UnitAttackFromDistance(); });
  scout->RpcSetPositionToMove({80, 108});
  for (const Ref<Unit>& unit : army) {
    if (unit != scout) unit->RpcSetPositionToMove({80, 62});
  }
  // Its z falls as it nears the gate, so passing 110 shows that it has come out towards the scout.
  battle.RunUntil([&] { return boss->Position().z < 110; }, 120);
  // The scout may have died while waking it.
  if (scout) scout->RpcSetPositionToMove({80, 60});
  battle.RunUntil([&] { return !boss || boss->Position().z < 84; }, 120);
  // Orders are renewed every two seconds, for at most 300, because the target moves. The army is
  // listed again each time, which leaves out the fallen.
  for (int second = 0; boss && !Decided() && second < 300; second += 2) {
    for (const Ref<Unit>& unit : UnitsOf(0, false))
      unit->RpcSetPositionToAttackUnits(XZ(boss->Position()), {boss->UnitBattleId()});
    battle.Run(2);
  }
  EXPECT_FALSE(boss);
  ASSERT_TRUE(Decided());
  battle.Run(1);
  EXPECT_TRUE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage)
      << PanelBattleLoserCampaing::Instance->DefeatRason();
}

TEST_F(ColossusStage, IsLostWhenTheTownCentreFalls) {
  battle.Run(3);
  // The Colossus's blow.
  for (const Ref<Building>& centre : BuildingsInSeat(0, "town_center")) centre->RemoveHealthPoints(INT16_MAX);
  battle.RunUntil(Decided, 10);
  EXPECT_FALSE(PlayerDataFromBattleCampaing::Instance->playerWinnerStage);

  // The Colossus goes with the closing battle, but it has not fallen: the Grave Lord does not say so.
  bool fallen = false;
  // The listener is added after the defeat, so it hears just what the closing battle sends.
  SceneObject& hearer = SceneObject::Create("Hearer");
  Content::Current()
      .Load<ScriptableEventEmpty>("campaign/zovezivuzir/story/colossus/seColossusFallen")
      .Subscribe({&hearer, [&fallen] { fallen = true; }});
  NetworkServer::Current().Stop();
  battle.Step(2);
  EXPECT_FALSE(fallen);
}

TEST_F(ColossusStage, WakesByItselfAndMarchesOnTheTown) {
  const Vec3 lair = Colossus()->Position();
  // Half of the countdown: 0.5 x 360 x 1.3 = 234 seconds. The second run reaches 468 and goes 30
  // further, time enough to march more than 20 along z.
  battle.Run(0.5f * 360 * 1.3f);
  EXPECT_EQ(Colossus()->Position(), lair) << "asleep until the countdown ends";
  battle.Run(0.5f * 360 * 1.3f + 30);
  ASSERT_TRUE(Colossus() || Decided());
  if (Colossus()) EXPECT_LT(Colossus()->Position().z, lair.z - 20) << "on the march";
}

}  // namespace
}  // namespace varnokast
