/*
 * Checks the relics that the services' configuration scatters over a battle: their number and
 * place, how a unit picks one up for its owner's quest, and which modes and records bring none.
 * BattleWith writes the record into the configuration before the phones join, then runs to one
 * second past the start. Collectables finds what the selected side holds, so the same call serves
 * to compare server and phones.
 */
#include <gmock/gmock.h>

#include "game/battle_setup/special_events/special_events.h"
#include "game/campaign/quests/in_battle/player_quest_manager_in_battle.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "support/battle.h"
#include "support/expect_log.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

std::vector<Ref<ObjectCollectableInBattle>> Collectables() { return FindAllByType<ObjectCollectableInBattle>(); }

/// The battle, with the services' configuration as the operators set it; nullopt leaves the key out.
std::unique_ptr<TestBattle> BattleWith(BattleMode mode, std::optional<std::string> event) {
  auto battle = std::make_unique<TestBattle>(BattleOptions{.mode = mode, .start = false});
  Node configuration = ParseJson(R"({"ActualGameVersion": 1})");
  // The event is stored as a string that itself holds JSON, not as an object; ToJson adds the
  // quotes and escapes, so a text like thirty fits too.
  if (event)
    configuration = ParseJson(fmt::format(R"({{"ActualGameVersion": 1, "ObjectSpecialEvent": {}}})", ToJson(*event)));
  battle->Shared<TestServices>()->configuration.remoteConfiguration = configuration;
  for (size_t phone = 0; phone < battle->Phones(); ++phone) battle->Join(phone);
  battle->RunToStart();
  battle->Run(1);
  return battle;
}

TEST(SpecialEvent, TheShippedConfigurationScattersRelicsThatAUnitPicksUpForItsOwnersQuest) {
  const Node shipped = ServicesConfiguration::Load().remoteConfiguration;
  const std::unique_ptr<TestBattle> duel =
      BattleWith(BattleMode::Battle1vs1, ReadAs<std::string>(shipped["ObjectSpecialEvent"]));
  TestBattle& battle = *duel;
  battle.Server();
  const std::vector<Ref<ObjectCollectableInBattle>> relics = Collectables();
  ASSERT_EQ(relics.size(), 30u);
  for (const Ref<ObjectCollectableInBattle>& relic : relics) {
    const Vec3 place = relic->GetObject().Position();
    EXPECT_EQ(place.y, 0);
    EXPECT_TRUE(place.x >= 0 && place.x <= 160 && place.z >= 0 && place.z <= 160) << place.x << " " << place.z;
  }
  battle.Phone(1);
  EXPECT_EQ(Collectables().size(), 30u);

  // Two villagers of seat 1 with a relic at their feet, which both touch at the next check: it is picked up once.
  battle.Server();
  const Vec3 place(80, 0, 80);
  const SOUnitCreateCost& cost = *DictionarySOUnitType::Instance->GetSOUnitCreateCost(
      1, Content::Current().Load<SOUnitType>("units/types/villager"));
  std::vector<Ref<Unit>> walkers;
  for (int count = 0; count < 2; ++count) {
    Unit& villager = Unit::Create(cost, place, TestBattle::Player(1));
    villager.Spawn(TestBattle::Player(1).RefNetworkConnection);
    walkers.push_back(villager);
  }
  battle.Run(0.5f);
  battle.Server();
  // The villagers were created on one spot but may stand apart by now, so the relic goes to their
  // midpoint: the sum times 0.5 in x and z, with y forced to 0. For x of 79 and 81 that gives 80.
  relics.front()->GetObject().SetPosition((walkers[0]->GetObject().Position() + walkers[1]->GetObject().Position()) *
                                          Vec3(0.5f, 0, 0.5f));
  battle.Run(1.5f);
  battle.Server();
  EXPECT_EQ(Collectables().size(), 29u);
  // 9999 marks a missing counter, which would otherwise pass for a count of 0 in the check on seat
  // 0.
  const auto relicsOf = [](uint8_t seat) {
    for (const auto& counter : TestBattle::Player(seat).RefPlayerQuestManagerInBattle->ListQuestCountValuesInBattle()) {
      if (dynamic_cast<QuestCountCollectable*>(counter.Get())) return counter->CountQuantity();
    }
    return uint16_t{9999};
  };
  // Two villagers touched the relic, yet seat 1 gains 1 and not 2.
  EXPECT_EQ(relicsOf(1), 1);
  EXPECT_EQ(relicsOf(0), 0);
  battle.Phone(0);
  EXPECT_EQ(Collectables().size(), 29u);
}

TEST(SpecialEvent, OnlyRankedBattlesAndAWholeRecordCreateOneAndABadRecordStopsNoBattle) {
  // A null complaint means that the row expects no log. Custom and Royal battles get a well-formed
  // record and still stay without relics, quietly, and so does a battle whose configuration lacks
  // the key.
  const std::tuple<BattleMode, std::optional<std::string>, size_t, const char*> cases[] = {
      {BattleMode::Battle2vs2, R"({"index": 0, "quantity": 5})", 5, nullptr},
      {BattleMode::BattlePvpAll, std::nullopt, 0, nullptr},
      {BattleMode::BattleCustom, R"({"index": 0, "quantity": 5})", 0, nullptr},
      {BattleMode::BattleRoyal, R"({"index": 0, "quantity": 5})", 0, nullptr},
      {BattleMode::Battle1vs1, R"({"index": 7, "quantity": 5})", 0, "names event 7"},
      {BattleMode::Battle1vs1, R"({"index": 0, "quantity": -3})", 0, "is no special event"},
      {BattleMode::Battle1vs1, "thirty", 0, "is no special event"},
  };
  for (const auto& [mode, event, relics, complaint] : cases) {
    SCOPED_TRACE(fmt::format("{} with {}", static_cast<int>(mode), event.value_or("no key")));
    std::optional<ExpectLog> logged;
    // Set up before the battle, since the complaint comes while BattleWith brings it to its start.
    if (complaint) logged.emplace(complaint);
    const std::unique_ptr<TestBattle> battle = BattleWith(mode, event);
    battle->Server();
    EXPECT_EQ(Collectables().size(), relics);
    // The battle goes on as ever.
    battle->Run(2);
    EXPECT_THAT(EndPanels(*battle), testing::Each(testing::IsEmpty()));
  }
}

}  // namespace
}  // namespace varnokast
