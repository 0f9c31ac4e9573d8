/*
 * Follows villagers through their work: gathering and delivering resources, learning to carry
 * more, building and repairing. Orders go through the villager's own calls, and results are read
 * from the backpack, the player's stocks and the state of the buildings. Idle is the sign that a
 * villager has no work left, so several tests wait for it or forbid it. Most amounts are compared
 * exactly, so that nothing is lost or made up between the resource, the backpack and the stocks.
 */
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/resources/world_resource.h"
#include "game/units/battlefield.h"
#include "game/units/villagers/unit_behaviour_villager.h"
#include "game/units/villagers/unit_villager.h"

namespace varnokast {

namespace {

class Villagers : public Battlefield {
 protected:
  // Casts to a reference, so any other kind of unit throws std::bad_cast.
  static UnitVillager& AsVillager(Unit& unit) { return dynamic_cast<UnitVillager&>(unit); }
  static PlayerResources& Stocks() { return *TestBattle::Player(0).RefPlayerResources; }

  // Puts down a building site for player 0 without a villager. Setup comes before Spawn, so the
  // site already knows its cost and owner when it appears in the battle.
  static void PlaceSite(const std::string& kind, Vec2 place) {
    const SOBuildingCreateCost& cost = BuildingCost(kind, 0);
    auto& site = Instantiate(TestBattle::Player(0).RefBuildingCreation->prefabTemplateBaseToBuilding,
                             {.position = FromXZ(place)});
    site.Setup(cost, TestBattle::Player(0));
    site.Spawn(TestBattle::Player(0).RefNetworkConnection);
  }

  // Building sites are not counted until a building stands there. The radius of 15 m takes in
  // neighbours 7 m apart but keeps sites 30 m apart separate.
  static std::vector<Ref<Building>> BuildingsNear(Vec2 place) {
    std::vector<Ref<Building>> buildings = FindAllByType<Building>();
    std::erase_if(buildings,
                  [&](const Ref<Building>& building) { return Distance(XZ(building->Position()), place) > 15; });
    return buildings;
  }
};
ON_HOST_AND_SERVER(Villagers);

TEST_P(Villagers, TwentyGatherAllThreeResourcesAndNoneGetsStuck) {
  struct Worker {
    Ref<Unit> unit;
    double lastDelivery = 0;
  };
  // A forest, a mine and a field, each with a storage a few steps away.
  const std::array<std::pair<Vec2, Vec2>, 3> jobs{{{{19, 45}, {26, 52}}, {{43, 21}, {50, 18}}, {{61, 27}, {68, 32}}}};
  for (const auto& [resource, storage] : jobs) Raise("storage", 0, storage);
  battle.Run(1);
  const ResourceAmounts before = Stocks().Stocks();
  ResourceAmounts delivered;
  // The vector gets its full size at once because the handlers below keep references to its
  // elements, which a growing vector would invalidate.
  std::vector<Worker> workers(20);
  for (size_t index = 0; index < workers.size(); ++index) {
    // The first ten go to the forest. Of the others, even numbers go to the mine and odd ones to
    // the field: 11 gives 1 + 1 = 2.
    const auto& [resource, storage] = jobs[index < 10 ? 0 : 1 + index % 2];
    Worker& worker =
        workers[index] = {SpawnUnit("villager", 0, storage + Vec2(0.1f * static_cast<float>(index), 4)), battle.Now()};
    // The handler adds up what is delivered independently of the stocks, so that the two can be
    // compared at the end. It also notes the time, which shows whether a villager is stuck.
    AsVillager(*worker.unit).RefUnitBehaviourVillager().OnResourceDelivered.Add([&](ResourceAmounts load) {
      delivered = {Wrap<int16_t>(delivered.wood + load.wood), Wrap<int16_t>(delivered.gold + load.gold),
                   Wrap<int16_t>(delivered.food + load.food)};
      worker.lastDelivery = battle.Now();
    });
    Order(worker.unit, [&](Unit& unit) { AsVillager(unit).RpcSetPositionToMoveToResource(resource); });
  }

  for (int second = 0; second < 600; ++second) {
    battle.Run(1);
    for (const Worker& worker : workers) {
      // Only a resource that has run out is a reason to rest.
      const bool rests = BehaviourOf(worker.unit) == UnitBehaviours::Idle;
      // A villager at rest is accepted after two minutes and only among the last ten, so never at
      // the forest. Anyone else must have delivered within the last 45 s, counted from his birth
      // before the first delivery.
      ASSERT_TRUE(rests ? second > 120 && &worker >= &workers[10] : battle.Now() - worker.lastDelivery < 45)
          << "villager " << &worker - workers.data() << (rests ? " rests" : " is stuck") << " in second " << second
          << " at " << worker.unit->Position().x << ", " << worker.unit->Position().z;
    }
  }
  EXPECT_GT(std::min({delivered.wood, delivered.gold, delivered.food}), 600);
  // A few frames pass so that the last deliveries are booked before the stocks are compared.
  battle.Step(3);
  EXPECT_EQ(Stocks().Stocks(),
            (ResourceAmounts{Wrap<int16_t>(before.wood + delivered.wood), Wrap<int16_t>(before.gold + delivered.gold),
                             Wrap<int16_t>(before.food + delivered.food)}));
}

TEST_P(Villagers, CarryExactlyWhatLeavesTheResourceAndWaitForAStorage) {
  const Ref<Unit> villager = SpawnUnit("villager", 0, {24, 45});
  Order(villager, [](Unit& unit) { AsVillager(unit).RpcSetPositionToMoveToResource({19, 45}); });
  const UnitBehaviourVillager& work = AsVillager(*villager).RefUnitBehaviourVillager();
  // There is no storage yet, so he fills his backpack and then has nowhere to take it.
  battle.RunUntil([&] { return !work.CanCollectMoreResources(); });
  const Ref<WorldResource> tree = FindByType<WorldResource>();
  EXPECT_EQ(work.Backpack(), (ResourceAmounts{.wood = 10}));
  // The resource must have lost exactly the 10 that he carries.
  EXPECT_EQ(tree->resourceQuantity - tree->ResourcesQuantityLeft(), 10);

  const int before = Stocks().WoodQuantity();
  // He gets no new order. The new storage alone has to set him going again.
  Raise("storage", 0, {28, 50});
  battle.RunUntil([&] { return Stocks().WoodQuantity() == before + 10; });
}

TEST_P(Villagers, CarryMoreOnceResearchedWhetherBornBeforeOrAfterAndTheDeadHearNoMore) {
  const Ref<Unit> old = SpawnUnit("villager", 0, {24, 45});
  // He dies before the research, so its effect is handed out while one of those born earlier no
  // longer exists.
  SpawnUnit("villager", 0, {24, 47})->ForceRemoveHealthPoints(999);
  battle.Step(2);
  Research(0, "carrying");
  const Ref<Unit> young = SpawnUnit("villager", 0, {24, 43});
  for (const Ref<Unit>& villager : {old, young}) {
    Order(villager, [](Unit& unit) { AsVillager(unit).RpcSetPositionToMoveToResource({19, 45}); });
  }
  for (const Ref<Unit>& villager : {old, young}) {
    const UnitBehaviourVillager& work = AsVillager(*villager).RefUnitBehaviourVillager();
    battle.RunUntil([&] { return !work.CanCollectMoreResources(); });
    // The backpack holds 10 and the research adds 6, for the villager born before it as well as
    // the one born after.
    EXPECT_EQ(work.Backpack(), (ResourceAmounts{.wood = 10 + 6}));
  }
}

TEST_P(Villagers, SentToAnotherSiteLeaveTheFirstAlone) {
  PlaceSite("house", kMiddle);
  PlaceSite("house", kMiddle + Vec2(0, 30));
  const Ref<Unit> builder = Spawn("villager", 0, {-3, 0});
  Order(builder, [](Unit& unit) { AsVillager(unit).RpcSetPositionToBuildBuildingClientSide(kMiddle); });
  // The site has turned into a building once the builder has begun. Two more seconds of work leave
  // it unfinished, which the last check relies on.
  battle.RunUntil([&] { return BuildingsNear(kMiddle).size() == 1; });
  battle.Run(2);
  const Ref<Building> first = BuildingsNear(kMiddle)[0];
  Order(builder, [](Unit& unit) { AsVillager(unit).RpcSetPositionToBuildBuildingClientSide(kMiddle + Vec2(0, 30)); });
  // He rests when the second house is done, although the first is still waiting. Going back to it
  // would take him away from (0, 30).
  battle.RunUntil([&] { return BehaviourOf(builder) == UnitBehaviours::Idle; }, 120);
  EXPECT_LT(DistanceTo(builder, {0, 30}), 5);
  ASSERT_EQ(BuildingsNear(kMiddle + Vec2(0, 30)).size(), 1u);
  EXPECT_TRUE(BuildingsNear(kMiddle + Vec2(0, 30))[0]->ConstructionBuildingFinished());
  EXPECT_FALSE(first->ConstructionBuildingFinished());
}

TEST_P(Villagers, SentTogetherRaiseOneBuildingThenTheNextSiteThenRepair) {
  PlaceSite("barracks", kMiddle);
  // The house lies 7 m from the barracks and is named in no order. The builders have to move on to
  // it by themselves.
  PlaceSite("house", kMiddle + Vec2(0, 7));
  std::vector<Ref<Unit>> builders;
  for (int index = 0; index < 8; ++index) {
    builders.push_back(Spawn("villager", 0, {-14, index - 4}));
    Order(builders.back(), [](Unit& unit) { AsVillager(unit).RpcSetPositionToBuildBuildingClientSide(kMiddle); });
  }
  const auto allRest = [&] {
    return std::ranges::all_of(builders,
                               [](const Ref<Unit>& unit) { return BehaviourOf(unit) == UnitBehaviours::Idle; });
  };
  battle.RunUntil(allRest, 60);
  const std::vector<Ref<Building>> buildings = BuildingsNear(kMiddle);
  // Eight villagers sent to one site must raise a single barracks, which makes two buildings with
  // the house.
  ASSERT_EQ(buildings.size(), 2u);
  for (const Ref<Building>& building : buildings) EXPECT_TRUE(building->ConstructionBuildingFinished());

  Stocks().AddResourcesQuantity({.wood = 50});
  // The finished building is damaged, and the same order that built it now has to repair it.
  buildings[0]->RemoveHealthPoints(200);
  Order(builders[0], [](Unit& unit) { AsVillager(unit).RpcSetPositionToBuildBuildingClientSide(kMiddle); });
  battle.RunUntil(allRest);
  EXPECT_FALSE(buildings[0]->BuildingNeedsReparation());
}

}  // namespace

}  // namespace varnokast
