/*
 * Tests what is paid for in a battle: construction, production, research and trade, together with
 * the limits and refusals around them. In the online tests, server and phones each hold their own
 * content and their own copies of the battle, and the static helpers look things up on whichever
 * one is current. Raise places a building directly on the server, while Send gives an order from
 * the first player's phone and waits for it to arrive; both leave the server current. Tests
 * therefore keep ids between peers and fetch the object anew on each. The final tests start
 * battles of their own, where some need the content changed before the start.
 */
#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/empires/so_empire.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/catalogue/dictionary_so_building_create_cost.h"
#include "game/buildings/catalogue/dictionary_so_building_type.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/construction/build_system_utilities.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/economy/player_population.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/entity/building_town_center.h"
#include "game/buildings/market/building_market.h"
#include "game/buildings/menu/panel_building_creation_cost_description.h"
#include "game/buildings/placement/build_system.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/registry/building_utilities.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/ui_text.h"
#include "support/armies.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

/// An online duel, well funded, of which the first player is the subject.
class Economy : public testing::Test {
 protected:
  // Leaves the server current, which the tests rely on from their first line. The longer frames of
  // 0.1 s make the long waits cheaper.
  explicit Economy(BattleMode mode = BattleMode::Battle1vs1) : battle({.mode = mode, .graphics = true}) {
    battle.frameSeconds = 0.1f;
    battle.Run(1);
    battle.Server();
    // TownCenter() takes the front of the building list, so a campaign battle needs this building
    // before any helper can be used.
    if (mode == BattleMode::BattleCampaign) {
      // As a stage's script would place it.
      RaiseBuilding(CostOf("town_center"), 0, {80, 0, 80});
      battle.Run(1);
    }
    Resources().AddResourcesQuantity({5000, 5000, 5000});
  }

  // Fetched again at each call, because Server() and Phone() change what is found. A reference
  // kept across such a switch would still point at the previous peer's stocks.
  static PlayerResources& Resources() { return *TestBattle::Player(0).RefPlayerResources; }
  static BuildingCreation& Creation() { return *TestBattle::Player(0).RefBuildingCreation; }
  template <class T>
  static T& Own(const std::string& id) {
    return Content::Current().Load<T>("empires/revazaroriv/" + id);
  }
  static SOBuildingCreateCost& CostOf(const std::string& kind) {
    return Own<SOBuildingCreateCost>("buildings/" + kind + "/cost");
  }
  static uint8_t UnitId(const std::string& kind) { return Own<SOUnitCreateCost>("units/" + kind + "/cost").Id; }
  static SOTechnology& Technology(const std::string& name) {
    return Content::Current().Load<SOTechnology>("empires/technologies/" + name);
  }
  // The id must be registered on the current peer, as the result is dereferenced at once.
  static Building& Find(uint16_t id) { return *(*DictionaryBuildingsNetworkSyncronized::Instance)[id]; }
  static BuildingQueuesHandle& Queues(uint16_t id) { return *Find(id).RefBuildingQueuesHandle(); }
  static size_t Units() { return DictionaryUnitsNetworkSyncronized::Instance->GetQuantityUnitsFromPlayer(0); }
  // Relies on the first player's town centre being the first building registered.
  static uint16_t TownCenter() { return DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings().front().first; }
  static Vec3 Home() { return Find(TownCenter()).Position(); }
  /// The cleared ground round the town centre has room for a building in each direction.
  static Vec3 Plot(int x, int z) { return Home() + Vec3(9 * x, 0, 9 * z); }

  /// Gives its id, and leaves the server current.
  uint16_t Raise(const std::string& kind, Vec3 place, bool finished = true) {
    // The result is an id and not a Ref, so the caller can find the same building on a phone as
    // well.
    battle.Server();
    const uint16_t id = RaiseBuilding(CostOf(kind), 0, place, finished)->BuildingBattleId();
    battle.Run(0.3f);
    return id;
  }

  /// Sends from the first player's phone, lets it arrive, and leaves the server current.
  void Send(const std::function<void()>& order) {
    // The order runs with the phone current, so the helpers inside it find the phone's copies and
    // the calls travel to the server. The wait after the switch lets them arrive.
    battle.Phone(0);
    order();
    battle.Server();
    battle.Run(0.3f);
  }

  // What is left after paying a price a number of times: a stock of 5000 and a price of 100, paid
  // 3 times, leave 4700. The sums are done in int and brought back to int16_t.
  static ResourceAmounts Less(ResourceAmounts stocks, ResourceAmounts price, int times = 1) {
    return {Wrap<int16_t>(stocks.wood - price.wood * times), Wrap<int16_t>(stocks.gold - price.gold * times),
            Wrap<int16_t>(stocks.food - price.food * times)};
  }

  TestBattle battle;

  void PlaceManyRandomOrders();
};

/// The same economy in a battle that the player's phone hosts.
class EconomyOnAHost : public Economy {
 protected:
  EconomyOnAHost() : Economy(BattleMode::BattleCampaign) {}
};

TEST_F(Economy, ASiteIsPaidForBuiltByAVillagerAndRefundedIfCancelled) {
  const ResourceAmounts before = Resources().Stocks();
  const int room = battle.Player(0).RefPlayerPopulation->MaxPopulationQuantity();
  const auto order = [&](Vec3 place) {
    // The site request takes whole metres, so the plot's position is rounded before it is sent.
    Send([&] {
      Creation().RpcCreateTemplateBaseToBuilding(CostOf("house").Id, RoundToInt(place.x), RoundToInt(place.z));
    });
  };
  order(Plot(1, 0));
  // The price is taken when the site is placed, before any work is done. Cancelling gives all of
  // it back.
  EXPECT_EQ(Resources().Stocks(), Less(before, PriceOf(CostOf("house"))));
  Send([] { FindByType<TemplateBaseToBuilding>()->RpcCancelBuilding(); });
  EXPECT_EQ(Resources().Stocks(), before);

  order(Home() + Vec3(0, 0, -6));
  // No villager gets an order here: the site calls one itself. The rise in population room shows
  // that the house is finished.
  battle.RunUntil([&] { return battle.Player(0).RefPlayerPopulation->MaxPopulationQuantity() > room; }, 40);
  // Finishing the house costs nothing more; it was paid for as a site.
  EXPECT_EQ(Resources().Stocks(), Less(before, PriceOf(CostOf("house"))));
  EXPECT_EQ(Creation().GetQuantityBuildedOfBuildingCreateCostFromId(CostOf("house").Id), 1);
}

TEST_F(Economy, ProductionWaitsForRoomAndOnlyItsOwnerSeesStocksAndQueues) {
  const ResourceAmounts before = Resources().Stocks();
  SOUnitCreateCost& villager = Own<SOUnitCreateCost>("units/villager/cost");
  // Changed in the server's content, since production runs there.
  villager.timeToCreate = 0.2f;
  const size_t room = battle.Player(0).RefPlayerPopulation->MaxPopulationQuantity();
  // Two more than there is room for. With room for 10 and 5 units present, 7 would be ordered.
  const int ordered = static_cast<int>(room - Units()) + 2;
  Send([&] {
    for (int count = 0; count < ordered; ++count) Queues(TownCenter()).RpcAddUnitCreateCostToQueue(UnitId("villager"));
  });
  battle.Run(6);
  EXPECT_EQ(Units(), room);
  const ResourceAmounts after = Resources().Stocks();
  // Units are paid for when they are queued, so the two that still wait for room are paid for as
  // well.
  EXPECT_EQ(after, Less(before, PriceOf(villager), ordered));

  battle.Phone(0);
  EXPECT_EQ(Resources().Stocks(), after);
  EXPECT_EQ(Queues(TownCenter()).PendingUnitsOf(UnitId("villager")), 2);
  // On the other player's phone the first player's stocks read as zero, and the town centre has no
  // queues at all.
  battle.Phone(1);
  EXPECT_EQ(Resources().Stocks(), ResourceAmounts());
  EXPECT_FALSE(Find(TownCenter()).RefBuildingQueuesHandle());

  battle.Server();
  Raise("house", Plot(1, 0));
  battle.Run(2);
  // The house makes room, and the two waiting units come out without a new order.
  EXPECT_EQ(Units(), room + 2);
}

TEST_F(Economy, TwoTemplesDeliverOneHeroAndTheShrineSinksForHim) {
  for (const bool onServer : {false, true}) {
    onServer ? battle.Server() : battle.Phone(0);
    // Each peer reads its own content. The server needs the time for the production and the phone
    // for what it shows.
    Own<SOUnitCreateCost>("units/hero/cost").timeToCreate = 6;
  }
  const size_t before = Units();
  const uint16_t temples[] = {Raise("temple", Plot(1, 0)), Raise("temple", Plot(-1, 0))};
  Send([&] {
    for (const uint16_t temple : temples) Queues(temple).RpcAddUnitCreateCostToQueue(UnitId("hero"));
  });
  battle.Phone(0);
  // The picture is taken about 4 s into the 6 s of production. After 4 s more the hero is out, and
  // the second temple has not delivered another.
  battle.Run(4);
  Screenshot(battle, "temple");
  battle.Run(4);
  EXPECT_EQ(Units(), before + 1);
  const SceneObject& shrine = *Find(temples[0]).GetObject().Find("Shrine");
  // The shrine stays sunk for as long as the hero lives.
  EXPECT_NEAR(shrine.LocalPosition().y, -3.7f, 0.01f);

  Send([&] {
    Find(temples[1]).RpcDestroyBuildingFromClient();
    // The hero is the newest unit, so he is at the back of the list. The temple destroyed with him
    // is the second one, because the shrine being watched belongs to the first.
    DictionaryUnitsNetworkSyncronized::Instance->AllUnits().back().second->RpcSacrificeUnit();
  });
  battle.Run(4);
  EXPECT_NEAR(shrine.LocalPosition().y, 0, 0.01f);
}

TEST_F(Economy, ResearchStrengthensBuildingsAndBringsIncome) {
  Research(0, "town");
  // Shortened so that the 1.5 s below cover the whole research.
  Technology("masonry").timeToResearch = 1;
  const int health = Find(TownCenter()).RefHealthPointsComponent().HealthPoints();
  Send([] { Queues(TownCenter()).RpcAddTechnologyToQueue(Technology("masonry").Id); });
  battle.Run(1.5f);
  EXPECT_EQ(Find(TownCenter()).RefHealthPointsComponent().HealthPoints(),
            health + Technology("masonry").technologyValue);

  const int gold = Resources().GoldQuantity();
  Research(0, "gold_income");
  battle.Run(10);
  // Ten seconds bring two payments of the technology's value.
  EXPECT_EQ(Resources().GoldQuantity(), gold + 2 * Technology("gold_income").technologyValue);
}

TEST_F(Economy, NoRoundTripAtTheMarketMakesAProfit) {
  const uint16_t market = Raise("market", Plot(1, 0));
  Research(0, "trade");
  // Adds the three stocks one to one. If each trade lowers this sum, no chain of trades can return
  // to its starting stocks with something gained.
  const auto total = [] {
    return Resources().WoodQuantity() + Resources().GoldQuantity() + Resources().FoodQuantity();
  };
  for (const TradeType type :
       {TradeType::GoldByFood, TradeType::FoodByGold, TradeType::WoodByGold, TradeType::GoldByWood}) {
    for (int count = 0; count < 12; ++count) {
      const int before = total();
      Send([&] { static_cast<BuildingMarket&>(Find(market)).RpcExecuteTrade(type); });
      ASSERT_LT(total(), before);
    }
  }
}

TEST_F(Economy, ATowerShootsOnlyOnceItIsFinished) {
  // The intruder stands 6 m from the tower, well placed to be shot. Keeping full health for 3 s is
  // therefore due to the tower being unfinished.
  const uint16_t tower = Raise("tower", {80, 0, 80}, false);
  const Ref<Unit> intruder = SpawnUnit("villager", 1, {86, 80});
  const int health = HealthOf(intruder);
  battle.Run(3);
  EXPECT_EQ(HealthOf(intruder), health);
  Find(tower).SetFullBuilded();
  // The Ref turns empty when the intruder dies.
  battle.RunUntil([&] { return !intruder; }, 20);
}

TEST_F(Economy, ConstructionRaisesDustOnlyWhereTheWholeBuildingIsInSight) {
  // Switches to the first player's phone, where the dust is drawn, and leaves it current. Emitters
  // that are switched off do not count.
  const auto dust = [&] {
    battle.Phone(0);
    return std::ranges::count_if(FindAllByType<ParticleEmitter>(), [](const Ref<ParticleEmitter>& emitter) {
      return emitter->IsActiveAndEnabled() && emitter->GetObject().TemplateId().ends_with("build_dust");
    });
  };
  // Places a site without paying and works on it three times, a second apart, with no villager
  // involved. Ends with the server current.
  const auto build = [&](uint8_t seat, Vec3 place) {
    battle.Server();
    Building& site = Building::Create(CostOf("house"), place, battle.Player(seat));
    site.Spawn(battle.Player(seat).RefNetworkConnection);
    battle.Run(0.5f);
    for (int tick = 0; tick < 3; ++tick) {
      battle.Server();
      site.BuildOrRepairBuilding();
      battle.Run(1);
    }
  };
  // Ground that the player has seen once, but no longer sees.
  const std::string& enemy = battle.Login(1);
  const Vec3 explored =
      DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(enemy).at(0)->Position() +
      Vec3(9, 0, 0);
  // The scout uncovers the ground and then dies, which leaves it explored but out of sight. The
  // check of the visibility state below makes sure of that before anything is built.
  const Ref<Unit> scout = SpawnUnit("villager", 0, XZ(explored));
  battle.Run(2);
  battle.Server();
  scout->RefHealthPointsComponent().TakeDamage(INT16_MAX);
  battle.Phone(0);
  // The camera looks straight at the site, so missing dust cannot be put down to the site being
  // off the screen.
  CameraMovement::Instance->SetCameraPositionInmediatly(explored);
  battle.Run(4);
  ASSERT_EQ(FogWarSetup::Instance->GetWorldPositionVisibilityState(explored), VisibilityStateInFogWar::PartialVisible);
  build(1, explored);
  EXPECT_EQ(dust(), 0);
  battle.Phone(0);
  CameraMovement::Instance->SetCameraPositionInmediatly(Home());
  build(0, Plot(1, 0));
  // The counterpart in full sight shows that the count does find dust when there is some.
  EXPECT_GT(dust(), 0);
}

TEST_F(Economy, WhatOnlyAModifiedClientWouldSendChangesNothing) {
  const AllowLog refusals("Hacker");
  const uint16_t market = Raise("market", Plot(1, 0));
  const uint16_t unfinished = Raise("barracks", Plot(-1, 0), false);
  const uint8_t foreign = Content::Current().Load<SOBuildingCreateCost>("empires/zovezivuzir/buildings/house/cost").Id;
  // Sends the request directly, past the checks that the phone's own menus make, so the refusal
  // has to come from the server.
  const auto site = [](uint8_t costId, uint8_t x, uint8_t z) {
    Creation().RpcCreateTemplateBaseToBuilding(costId, x, z);
  };
  const auto trade = [&](TradeType type) { static_cast<BuildingMarket&>(Find(market)).RpcExecuteTrade(type); };
  // Clear ground where a building would fit. The requests that use it can therefore fail on the
  // kind of building alone, not on the place.
  const Vec2i dry(RoundToInt(Plot(0, -1).x), RoundToInt(Plot(0, -1).z));
  // Looks for a river cell at least 4 cells from the border, so the map's edge cannot be what
  // refuses the site. A cell is 2 m wide: cell 10 has its centre at 2 * 10 + 1 = 21.
  const Vec2i water = [] {
    const GridXZ<NatureResourceType>& ground = GridmapNatureDecoration::Instance->RefGridMapDecorationValues();
    for (int x = 4; x < ground.GridSize().x - 4; ++x) {
      for (int z = 4; z < ground.GridSize().y - 4; ++z) {
        const NatureResourceType cell = ground.GetCellValueUsingGridPosition(x, z);
        if (EnumName(cell).find("River") != std::string_view::npos) return Vec2i(2 * x + 1, 2 * z + 1);
      }
    }
    // Without water the request would test something else, so the test stops here.
    throw std::runtime_error("the map has no water");
  }();
  // The calls are stored and run later inside Send, so Queues, Find and Creation are resolved on
  // the phone and not here.
  const std::pair<const char*, std::function<void()>> kRequests[] = {
      {"no such building", [&] { site(250, dry.x, dry.y); }},
      {"another empire's building", [&] { site(foreign, dry.x, dry.y); }},
      {"a second town centre", [&] { site(CostOf("town_center").Id, dry.x, dry.y); }},
      {"a building not yet unlocked", [&] { site(CostOf("stable").Id, dry.x, dry.y); }},
      {"off the map", [&] { site(CostOf("house").Id, 159, 80); }},
      {"on water", [&] { site(CostOf("house").Id, water.x, water.y); }},
      {"on top of another",
       [&] { Creation().RpcCreateBuilding(CostOf("house").Id, RoundToInt(Home().x) + 4, RoundToInt(Home().z)); }},
      {"no such unit", [] { Queues(TownCenter()).RpcAddUnitCreateCostToQueue(250); }},
      {"a unit that is not offered", [] { Queues(TownCenter()).RpcAddUnitCreateCostToQueue(UnitId("hero")); }},
      {"a unit of an unfinished building",
       [&] { Queues(unfinished).RpcAddUnitCreateCostToQueue(UnitId("swordsman")); }},
      {"a refund for nothing", [] { Queues(TownCenter()).RpcRemoveUnitCreateCostFromQueue(UnitId("villager")); }},
      {"no such technology", [] { Queues(TownCenter()).RpcAddTechnologyToQueue(60'000); }},
      {"a technology out of turn", [] { Queues(TownCenter()).RpcAddTechnologyToQueue(Technology("city").Id); }},
      {"a zone's technology", [] { Queues(TownCenter()).RpcAddTechnologyToQueue(Technology("zone_gold").Id); }},
      {"a trade without its technology", [&] { trade(TradeType::GoldByFood); }},
      {"no such trade", [&] { trade(static_cast<TradeType>(3)); }},
      {"demolishing the town centre", [] { Find(TownCenter()).RpcDestroyBuildingFromClient(); }},
  };
  const ResourceAmounts before = Resources().Stocks();
  for (const auto& [name, request] : kRequests) {
    Send(request);
    EXPECT_EQ(Resources().Stocks(), before) << name;
    // Two town centres, the market and the unfinished barracks make 4. A request that was let
    // through would change this count, the stocks, or leave a site behind.
    EXPECT_EQ(DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings().size(), 4) << name;
    EXPECT_FALSE(FindByType<TemplateBaseToBuilding>()) << name;
  }
}

TEST_F(Economy, CountsThatWouldWrapStopAndPlayerCountsTakeBackOnlyWhatTheyCounted) {
  // 5000 and 32767 would make 37767, more than int16_t holds, so the stock has to stop at its
  // limit and not turn negative. The extra food also pays for the many villagers below.
  Resources().AddResourcesQuantity({0, 0, INT16_MAX});
  const ResourceAmounts before = Resources().Stocks();
  Send([] {
    for (int order = 0; order < 300; ++order) Queues(TownCenter()).RpcAddUnitCreateCostToQueue(UnitId("villager"));
  });
  // The queue counts a kind in one byte. Of 300 orders 255 are taken, and the other 45 are refused
  // without being charged.
  EXPECT_EQ(Queues(TownCenter()).PendingUnitsOf(UnitId("villager")), UINT8_MAX);
  EXPECT_EQ(Resources().Stocks(), Less(before, PriceOf(Own<SOUnitCreateCost>("units/villager/cost")), UINT8_MAX));

  PlayerPopulation& population = *battle.Player(0).RefPlayerPopulation;
  population.AddPopulation(200);
  population.AddPopulation(200);
  // Two times 200 would wrap round in one byte; the sum stops at 255. The limit of 100 on what may
  // be used is applied separately, on reading.
  EXPECT_EQ(population.MaxPopulationQuantity(), UINT8_MAX);
  EXPECT_EQ(population.MaxPopulationQuantityLimited(), 100);

  // A building that a request made counts towards its cost's limit; one that the battle placed does not.
  const uint8_t house = CostOf("house").Id;
  Send([&] { Creation().RpcCreateBuilding(house, RoundToInt(Plot(-1, 1).x), RoundToInt(Plot(-1, 1).z)); });
  const uint16_t requested = DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings().back().first;
  EXPECT_EQ(Creation().GetQuantityBuildedOfBuildingCreateCostFromId(house), 1);
  // This house was placed by the battle and never counted, so its destruction must leave the count
  // at 1. Taking one off here would leave nothing to take off for the house that did count.
  Find(Raise("house", Plot(1, 1))).DestroyBuilding();
  battle.Run(1);
  EXPECT_EQ(Creation().GetQuantityBuildedOfBuildingCreateCostFromId(house), 1);
  Find(requested).DestroyBuilding();
  battle.Run(1);
  EXPECT_EQ(Creation().GetQuantityBuildedOfBuildingCreateCostFromId(house), 0);
}

TEST_F(Economy, ARallyPointOffTheMapIsBroughtOntoIt) {
  // Sends the point from the phone and reads back what the server made of it, as Send leaves the
  // server current.
  const auto rally = [&](Vec3 point) {
    Send([&] { Find(TownCenter()).RpcSetPositionToAction(point); });
    return Find(TownCenter()).PositionToSpawn();
  };
  EXPECT_EQ(rally({70, 0, 70}), Vec3(70, 0, 70));
  // A point that is no number never arrives: the wire refuses it.
  const Vec3 far = rally({400, 7, -30});
  // The map runs from 0 to 160 on both axes. The x of 400 comes back to its upper edge, the z of
  // -30 to its lower one, and the height of 7 becomes 0.
  EXPECT_TRUE(far.x <= 160 && far.x > 150 && far.z >= 0 && far.z < 10 && far.y == 0) << far.x << " " << far.z;
}

TEST_F(Economy, WhatAKindOfBuildingLacksIsLeftOut) {
  // A house that neither sees nor fights still stands, takes hits and is described.
  for (const bool onServer : {false, true}) {
    onServer ? battle.Server() : battle.Phone(0);
    // Emptied on both peers before the house is raised, as each makes its copy from its own
    // content.
    CostOf("house").prefabBuilding->soBuilding->soUnitBattleInsideBuilding = {};
  }
  const uint16_t house = Raise("house", Plot(1, 0));
  Find(house).RemoveHealthPoints(100);
  battle.Phone(0);
  battle.Run(1);
  // The damage was done on the server and is read on the phone, so it has to get across even for a
  // building without these values.
  EXPECT_LT(Find(house).RefHealthPointsComponent().HealthPointsNormalized(), 1);
  // Its health shows even where the kind's own figure is none, and the rows of what it lacks do not.
  CostOf("house").prefabBuilding->soBuilding->healthPoints = 0;
  PanelBuildingCreationCostDescription& panel = *PanelBuildingCreationCostDescription::Instance;
  panel.SetupValues(CostOf("house"));
  // Asks for the row's own switch and not for its visibility, so the answer does not depend on the
  // panel around it being open.
  const auto shows = [&](const std::string& row) { return panel.GetObject().Find(row)->Parent()->IsActiveSelf(); };
  EXPECT_TRUE(shows("Health"));
  for (const std::string row : {"Attack", "Armor", "Vision", "Range", "Accuracy", "Blast", "Reload"})
    EXPECT_FALSE(shows(row)) << row;
  // Its lists put a comma between names and none after the last.
  panel.SetupValues(CostOf("barracks"));
  const std::string barracks = panel.GetObject().Find("Text")->GetComponent<UiText>()->Text();
  EXPECT_THAT(barracks, testing::HasSubstr(", ")) << "the barracks trains more than one kind";
  EXPECT_THAT(barracks, testing::Not(testing::HasSubstr(", \n")));

  // A town centre that would bring a unit which its empire does not have brings the others.
  battle.Server();
  SOUnitType& foreign = Content::Current().Load<SOUnitType>("units/types/mini_boss");
  auto& initial = static_cast<BuildingTownCenter&>(*CostOf("town_center").prefabBuilding).arrayInitialSoUnitTypes;
  // Put at the front, so that stopping at the first missing kind would bring none of the others.
  initial.insert(initial.begin(), foreign);
  const size_t before = Units();
  // Has to exist before the town centre is raised, because that is when the message is logged.
  const ExpectLog missing(fmt::format("PlayerIdCount 0 dont have SOUnitCreateCost for SoUnitType {}", foreign.Name()));
  Raise("town_center", Plot(-1, 0));
  // The list now includes the foreign kind. If it held 5 before, its size is 6 and 5 units arrive.
  EXPECT_EQ(Units(), before + initial.size() - 1);
}

// A spot where nothing may be built is refused for the first reason that holds, which the phone tells the player.
TEST_F(Economy, APlaceIsRefusedForItsFirstReason) {
  battle.Phone(0);
  battle.Run(1);
  using enum PlacementRefusal;
  const LayerMask obstacles = BuildSystem::Instance->ObstacleLayers();
  // Tests a footprint of 2 by 2 m around the given centre.
  const auto why = [&](Vec3 centre) {
    return BuildSystemUtilities::WhyNotBuildIn(Bounds(centre, Vec3(2, 1, 2)), obstacles, false);
  };
  std::optional<Vec3> free;
  // The map differs from battle to battle, so a free plot is searched for among the 25 around the
  // town centre. Both loops end at the first one found.
  for (int x = -2; x <= 2 && !free; ++x) {
    for (int z = -2; z <= 2 && !free; ++z) {
      if (why(Plot(x, z)) == None) free = Plot(x, z);
    }
  }
  ASSERT_TRUE(free) << "the cleared ground round the town centre has room";
  EXPECT_EQ(why(Home()), Blocked);
  EXPECT_EQ(why({-3, 0, 80}), OffTheMap);
  // This spot lies on the map, so what refuses it is the fog and not the edge.
  EXPECT_EQ(why({150, 0, 150}), InTheFog) << "the far corner is unexplored";
}

TEST_F(Economy, AfterManyRandomOrdersEveryCoinIsAccountedForOnServerAndPhone) { PlaceManyRandomOrders(); }
TEST_F(EconomyOnAHost, AfterManyRandomOrdersEveryCoinIsAccountedFor) { PlaceManyRandomOrders(); }

// Checks after each random order that the player's total worth is unchanged. Buying turns stocks
// into a site or a queued unit, and cancelling turns them back, so an order that charges twice or
// refunds too much shows up in its own round.
void Economy::PlaceManyRandomOrders() {
  const uint16_t barracks = Raise("barracks", Plot(1, 1));
  // Taken after the barracks is raised, because that building was not paid for and would upset the
  // balance.
  const Worth before = WorthOf(0);
  // The fixed seed gives the same orders on each run, so a round that fails can be repeated.
  Random random(7);
  for (int round = 0; round < 200; ++round) {
    Send([&] {
      const bool soldier = random.Value() < 0.5f;
      BuildingQueuesHandle& queues = Queues(soldier ? barracks : TownCenter());
      const uint8_t unit = UnitId(soldier ? "spearman" : "villager");
      const Vec3 place = Plot(random.Range(-1, 2), -1);
      const Ref<TemplateBaseToBuilding> site = FindByType<TemplateBaseToBuilding>();
      // Four of the rolls place a site, cancel it, or take back one or all queued units. The
      // others queue a unit, so the army grows in spite of the cancellations.
      switch (random.Range(0, 10)) {
        case 0:
          return Creation().RpcCreateTemplateBaseToBuilding(CostOf("house").Id, RoundToInt(place.x),
                                                            RoundToInt(place.z));
        case 1:
          // Both arms have to be void, hence the empty void(). With no site there is nothing to
          // cancel and the round sends nothing.
          return site ? site->RpcCancelBuilding() : void();
        case 2:
          // Taken back only if some are pending, as asking a refund for nothing is a request that
          // the server refuses.
          return queues.PendingUnitsOf(unit) ? queues.RpcRemoveUnitCreateCostFromQueue(unit) : void();
        case 3:
          return queues.PendingUnitsOf(unit) ? queues.RpcRemoveAllUnitCreateCostFromQueue(unit) : void();
        default:
          return queues.RpcAddUnitCreateCostToQueue(unit);
      }
    });
    ASSERT_EQ(WorthOf(0), before) << "in round " << round;
  }
  // Makes sure that the orders did produce units; a run in which nothing was made would keep the
  // balance too.
  EXPECT_GT(Units(), 10);
  // The population is counted apart from the unit registry, and the two must still agree after all
  // the births, on the server and on the phone.
  EXPECT_EQ(battle.Player(0).RefPlayerPopulation->CurrentPopulationQuantity(), Units());
  battle.Phone(0);
  EXPECT_EQ(WorthOf(0), before);
  EXPECT_EQ(battle.Player(0).RefPlayerPopulation->CurrentPopulationQuantity(), Units());
}

TEST(Buildings, EachOfBothEmpiresRisesAndFallsWithTheSameIdOnEveryPeer) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .graphics = true});
  battle.frameSeconds = 0.1f;
  for (uint8_t seat = 0; seat < 2; ++seat) {
    // Reads the list anew from the current peer, so the same index can be compared between phone
    // and server.
    const auto costs = [&] { return (*DictionarySOEmpiresBattle::Instance)[seat]->arraySOBuildingsCreateCost; };
    std::vector<Ref<Building>> town;
    for (size_t index = 1; index < costs().size(); ++index) {
      battle.Phone(1);
      const uint8_t idOnPhone = costs()[index]->Id;
      battle.Server();
      // Requests name a cost by its id alone, so the id must mean the same building on each peer.
      EXPECT_EQ(costs()[index]->Id, idOnPhone);
      // Rows of five, 7 m apart along x and 8 m along z. Index 1 stands at (66, 73), index 5 at
      // (94, 73), and index 6 begins the next row at (66, 81).
      const Vec3 place(66 + 7 * ((index - 1) % 5), 0, 73 + 8 * ((index - 1) / 5));
      // The second empire's buildings are given to the first player too, so his phone sees them
      // all in the picture.
      town.emplace_back(Building::Create(*costs()[index], place, battle.Player(0)));
      town.back()->Spawn(battle.Player(0).RefNetworkConnection);
    }
    // Work goes on for the whole town until the slowest building is finished, so some are worked
    // on after they are complete.
    while (!std::ranges::all_of(town, &Building::ConstructionBuildingFinished)) {
      for (const Ref<Building>& building : town) building->BuildOrRepairBuilding();
      battle.Step();
    }
    // Half its health is taken from one building, so the picture shows a damaged one among the
    // whole ones.
    town.front()->RemoveHealthPoints(town.front()->soBuilding->healthPoints / 2);
    battle.Phone(0);
    CameraMovement::Instance->SetCameraPositionInmediatly({80, 0, 80});
    battle.Run(2);
    Screenshot(battle, fmt::format("buildings_{}", seat));

    battle.Server();
    for (const Ref<Building>& building : town) building->DestroyBuilding();
    battle.Phone(0);
    battle.Run(7);
    // After 7 s the fallen buildings are gone from the phone as well, and the two from the start
    // of the battle remain.
    EXPECT_EQ(DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings().size(), 2);
  }
}

TEST(Buildings, ABattleRoyaleGivesOneFreeMarketAndTakesItBackAfterwardsEvenFromACostThatTwoEmpiresList) {
  // The battle is not started yet, because the content has to be changed before the empires are
  // set up from it.
  TestBattle battle({.mode = BattleMode::BattleRoyal, .start = false});
  const auto market = []() -> SOBuildingCreateCost& {
    return Content::Current().Load<SOBuildingCreateCost>("empires/revazaroriv/buildings/market/cost");
  };
  // Copies the values into a tuple, so what is kept in designed does not follow later changes to
  // the cost.
  const auto terms = [](const SOBuildingCreateCost& cost) {
    return std::tuple(PriceOf(cost), cost.quantityBuildingsRestriction, cost.arraySoTechnologiesRequerimentToBuild);
  };
  // Goes one past the last phone to reach the server: with 2 phones, peers 0 and 1 are phones and
  // 2 is the server. Each has its own content to change.
  for (size_t peer = 0; peer <= battle.Phones(); ++peer) {
    peer < battle.Phones() ? battle.Phone(peer) : battle.Server();
    // Now two empires list the same cost object, so it is met twice. Saving its terms again on the
    // second meeting would store the free ones as the originals.
    Content::Current().Load<SOEmpire>("empires/zovezivuzir/empire").arraySOBuildingsCreateCost.push_back(market());
  }
  battle.Phone(0);
  const auto designed = terms(market());
  // If the market were free by design, the checks below could not tell the change from the
  // original.
  ASSERT_NE(std::get<0>(designed), ResourceAmounts());
  for (size_t seat = 0; seat < battle.Phones(); ++seat) battle.Join(seat);
  battle.RunToStart();

  battle.Phone(0);
  EXPECT_EQ(terms(market()), std::tuple(ResourceAmounts(), 1, std::vector<Ref<SOTechnology>>()));
  // Switching the dictionary off puts the original terms back.
  DictionarySOBuildingCreateCost::Instance->SetEnabled(false);
  EXPECT_EQ(terms(market()), designed);
}

TEST(Buildings, OfflineTheNeutralEmpiresVersionOfAKindComesFirstForTheSecondSeat) {
  TestBattle battle({.empires = {0, 1}, .start = false});
  const auto house = [](const std::string& empire) -> SOBuildingCreateCost& {
    return Content::Current().Load<SOBuildingCreateCost>("empires/" + empire + "/buildings/house/cost");
  };
  battle.Server();
  // The neutral empire gets the first empire's house, of the same kind as the one that the second
  // seat's empire has.
  Content::Current().Load<SOEmpire>("empires/gaia/empire").arraySOBuildingsCreateCost.push_back(house("revazaroriv"));
  battle.Join(0);
  battle.RunToStart();
  const SOBuildingType& kind = *house("zovezivuzir").soBuildingType;
  // Compares addresses, so it has to be that very cost object and not an equal one. The second
  // seat gets it although its own empire lists a house too.
  EXPECT_EQ(DictionarySOBuildingType::Instance->GetSOBuildingCreateCost(1, kind).Get(), &house("revazaroriv"));
  EXPECT_EQ(DictionarySOBuildingType::Instance->GetSOBuildingCreateCost(0, kind).Get(), &house("revazaroriv"));
}

TEST(Buildings, TheRingAroundAFootprintListsEachCellOnTheGridOnce) {
  std::vector<Vec2i> ring;
  // The footprint of 4 covers cells 8 to 11 by 18 to 21, as 10.7 and 20.2 are cut down to 10 and
  // 20. The ring around it is 6 * 6 - 4 * 4 = 20 cells: twelve in the two full columns and eight
  // in between. The vectors are compared in order, so the columns come first.
  for (const int z : {17, 18, 19, 20, 21, 22}) ring.insert(ring.end(), {{7, z}, {12, z}});
  for (const int x : {8, 9, 10, 11}) ring.insert(ring.end(), {{x, 17}, {x, 22}});
  EXPECT_EQ(BuildingUtilities::GetSurroundingCells({10.7f, 0, 20.2f}, 4), ring);
  // In the corner the footprint covers -2 to 1 on both axes, and the ring would run from -3 to 2.
  // The cells with a negative coordinate are dropped, which leaves 5.
  EXPECT_EQ(BuildingUtilities::GetSurroundingCells({0.5f, 0, 0.5f}, 4),
            (std::vector<Vec2i>{{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}}));
  EXPECT_EQ(BuildingUtilities::GetSurroundingCells({50, 0, 50}, 3).size(), 12);
  // Here the ring runs from 157 to 160, but the last cell is 159. Three cells of the column at 157
  // and two of the row at 157 remain.
  EXPECT_EQ(BuildingUtilities::GetSurroundingCells({159.5f, 0, 159.5f}, 2).size(), 5);
}

}  // namespace
}  // namespace varnokast
