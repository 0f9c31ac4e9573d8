/*
 * Tests the counters that follow each seat's quests during a battle. The first test edits seat 0's
 * stored record, lets both seats join, then spawns units and buildings, raises damage events and
 * hands over collectables. What the counters made of it is read back from the seat's
 * PlayerQuestManagerInBattle, one by one or as a flat list of quest id and count in turn. The
 * starting counts must be read before anything is raised, since they are not all zero. The second
 * test covers a seat without counters.
 */
#include <gmock/gmock.h>

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/campaign/quests/in_battle/player_quest_manager_in_battle.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/damage/dealer_all_damager_maker.h"
#include "game/units/entity/unit.h"
#include "services/quests/quests.h"
#include "support/armies.h"
#include "support/battle.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PlayerQuestManagerInBattle& QuestsOf(uint8_t seat) { return *TestBattle::Player(seat).RefPlayerQuestManagerInBattle; }

// Gives nullptr for a quest that the seat does not hold, so a caller that dereferences the result
// must name a held one. The pointer owns nothing; the manager's list keeps the counter.
QuestCountValuesInBattle* CounterOf(uint8_t seat, uint16_t questId) {
  for (const Ref<QuestCountValuesInBattle>& counter : QuestsOf(seat).ListQuestCountValuesInBattle()) {
    if (counter->SoQuest()->QuestId() == questId) return counter.Get();
  }
  return nullptr;
}

Ref<Unit> Raise(const char* type, uint8_t seat, Vec3 place) {
  // The cost is looked up by seat as well as by type, so the same type name serves both sides.
  const SOUnitCreateCost& cost = *DictionarySOUnitType::Instance->GetSOUnitCreateCost(
      seat, Content::Current().Load<SOUnitType>(fmt::format("units/types/{}", type)));
  Unit& unit = Unit::Create(cost, place, TestBattle::Player(seat));
  unit.Spawn(TestBattle::Player(seat).RefNetworkConnection);
  return unit;
}

// Picks the empire by seat, which fits a battle set up with `.empires = {0, 1}` as below; the two
// have to change together.
SOBuildingCreateCost& HouseOf(uint8_t seat) {
  return Content::Current().Load<SOBuildingCreateCost>(seat == 0 ? "empires/revazaroriv/buildings/house/cost"
                                                                 : "empires/zovezivuzir/buildings/house/cost");
}

// Seat 0 holds, by the services' lists: villagers (1) and houses (3) made, damage to archers (4), swordsmen made (5),
// relics picked up (6), damage to town centres (7) and damage to heroes (9).
TEST(QuestCounters, CountEachKindForTheirOwnSeatAloneAndStopAtTheMost) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .empires = {0, 1}, .start = false});
  Services& services = *battle.Shared<TestServices>();
  WrapperPlayerCloudData record = services.quests.Load(battle.Login(0));
  record.wrapperCurrentQuestsPlayer.listWrapperQuestsDaily[1] = {.questId = 3,
                                                                 .assignedDateTime = FormatUtc(services.context.now())};
  services.records.Store(battle.Login(0), record);
  battle.Join(0);
  battle.Join(1);
  battle.RunToStart();
  battle.Run(1);

  battle.Server();
  // The villagers that each side starts with count already.
  const std::vector<uint16_t> start = QuestsOf(0).GetArrayOfAllQuestProgress();
  ASSERT_THAT(start, ElementsAre(1, 4, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 9, 0));
  // Kept as a baseline: seat 1 gains one villager below, and a counter that mixed the seats would
  // gain two.
  const uint16_t villagersOfSeat1 = CounterOf(1, 1)->CountQuantity();
  const Vec3 middle(80, 0, 80);
  Raise("villager", 0, middle);
  Raise("villager", 1, middle);
  Raise("swordsman", 0, middle);
  const Ref<Unit> archer = Raise("archer", 1, middle);
  RaiseBuilding(HouseOf(0), 0, middle + Vec3(-20, 0, 0));
  const Ref<Building> enemyHouse = RaiseBuilding(HouseOf(1), 1, middle + Vec3(20, 0, 0));
  battle.Run(0.5f);

  battle.Server();
  // Seat 1's town centre is found as its building that is not the new house. The loop keeps the
  // last match, so it relies on that side having no other building.
  Ref<Building> townCentre;
  for (const auto& [id, building] : DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings()) {
    if (building->PlayerIdCount() == 1 && building != enemyHouse) townCentre = building;
  }
  ASSERT_TRUE(townCentre);
  auto& damage = *DealerAllDamagerMaker::Instance;
  const std::tuple<uint8_t, Ref<Building>, Ref<Unit>, int16_t> hits[] = {
      {0, townCentre, nullptr, 40},  // counted by quest 7
      {1, townCentre, nullptr, 500},  // another seat's
      {0, enemyHouse, nullptr, 70},  // a house is no town centre
      {0, nullptr, nullptr, 90},  // no target
      {0, nullptr, archer, 25},  // counted by quest 4
      {0, nullptr, nullptr, 0},  // a miss
  };
  // The events are raised directly. A row with a unit goes to the units' event and the others,
  // those without a target included, to the buildings'. Quest 7 must end at 40, not at 40 + 70 +
  // 90 = 200.
  for (const auto& [attacker, building, unit, amount] : hits) {
    const DamagerMaker hit{.playerIdCountAttacker = attacker, .UnitEnemyTarget = unit, .BuildingEnemyTarget = building};
    (unit ? damage.OnUnitsDamage_DamagerMaker_DamageApplied : damage.OnBuildingDamage_DamagerMaker_DamageApplied)
        .Raise(hit, amount);
  }
  // The cast to a reference throws if quest 6 has another kind of counter. Of the two calls below,
  // the one with nullptr must add nothing, so the count ends at 1.
  auto& relics = dynamic_cast<QuestCountCollectable&>(*CounterOf(0, 6));
  relics.AddCollectable(&Content::Current().Load<SOCollectableType>("quests/collectables/relic"));
  relics.AddCollectable(nullptr);
  EXPECT_THAT(QuestsOf(0).GetArrayOfAllQuestProgress(), ElementsAre(1, 5, 3, 1, 4, 25, 5, 1, 6, 1, 7, 40, 9, 0));
  EXPECT_EQ(CounterOf(1, 1)->CountQuantity(), villagersOfSeat1 + 1);
  EXPECT_EQ(CounterOf(1, 7)->CountQuantity(), 500);

  // A count that would pass the most that it holds stops there.
  const DamagerMaker big{.playerIdCountAttacker = 0, .BuildingEnemyTarget = townCentre};
  // One int16_t amount cannot reach the limit, hence three hits: 40 + 30000 + 30000 is 60040, and
  // the third would make 90040, which a 16-bit count that wrapped would show as 24504.
  for (int hit = 0; hit < 3; ++hit) damage.OnBuildingDamage_DamagerMaker_DamageApplied.Raise(big, 30000);
  EXPECT_EQ(CounterOf(0, 7)->CountQuantity(), 65535);
}

TEST(QuestCounters, AComputerPlayerCountsNothing) {
  TestBattle battle;
  battle.Server();
  // The manager exists for this seat too, but with no counters in its list, so the flat list has
  // no pairs either.
  EXPECT_THAT(QuestsOf(1).ListQuestCountValuesInBattle(), IsEmpty());
  EXPECT_THAT(QuestsOf(1).GetArrayOfAllQuestProgress(), IsEmpty());
}

}  // namespace
}  // namespace varnokast
