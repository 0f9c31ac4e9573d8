/*
 * Puts units, buildings, sites and research into a test battle and reads back what a seat owns.
 * The spawning helpers resolve a cost asset first and then act with the seat's player record,
 * while the queries filter the networked dictionaries by that record's login. WorthOf walks those
 * same dictionaries to price a seat, and FurnishEverySeat combines the spawning helpers with a
 * request sent from each phone. Lookups go through the current runtime's instances, so the right
 * peer must be made current before a call.
 */
#include "support/armies.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/empires/so_empire.h"
#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/catalogue/dictionary_so_building_create_cost.h"
#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/modes/outcome/player_surrender.h"
#include "game/units/catalogue/dictionary_so_unit_create_cost.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/resurrection/raised_units.h"

namespace varnokast {

// A kind that ends in "/cost" is loaded as a content id as it stands. Any other is a unit type, so
// "archer" loads "units/types/archer" and the seat decides which cost belongs to it.
Ref<Unit> SpawnUnit(const std::string& kind, uint8_t seat, Vec2 place) {
  Content& content = Content::Current();
  const Ref<SOUnitCreateCost> cost =
      kind.ends_with("/cost")
          ? content.Load<SOUnitCreateCost>(kind)
          : DictionarySOUnitType::Instance->GetSOUnitCreateCost(seat, content.Load<SOUnitType>("units/types/" + kind));
  Unit& unit = Unit::Create(*cost, FromXZ(place), TestBattle::Player(seat));
  unit.Spawn(TestBattle::Player(seat).RefNetworkConnection);
  return unit;
}

Ref<Building> RaiseBuilding(const SOBuildingCreateCost& cost, uint8_t seat, Vec3 place, bool finished) {
  Building& building = Building::Create(cost, place, TestBattle::Player(seat));
  // This comes before Spawn, so a finished building is already complete when it enters the
  // network.
  if (finished) building.SetFullBuilded();
  building.Spawn(TestBattle::Player(seat).RefNetworkConnection);
  return building;
}

// The technology travels as its numeric id, so the name only has to resolve in the content of the
// current runtime.
void Research(uint8_t seat, const std::string& technology) {
  const uint16_t id = Content::Current().Load<SOTechnology>("empires/technologies/" + technology).Id;
  TestBattle::Player(seat).RefDictionaryTechnologiesPlayer->RpcSetTechnologyResearched(id);
}

// The battle id is the link between peers: it is read from the unit passed in, then looked up in
// the dictionary of whichever runtime is current. Switch to the wanted peer before calling.
Ref<Unit> CopyOf(const Ref<Unit>& unit) { return (*DictionaryUnitsNetworkSyncronized::Instance)[unit->UnitBattleId()]; }

std::vector<Ref<Unit>> UnitsInSeat(uint8_t seat, const std::string& kind) {
  const uint8_t villager = Content::Current().Load<SOUnitType>("units/types/villager").id;
  // An empty type stands for "soldiers", which is a group and has no asset under units/types/ to
  // load.
  const std::optional<uint8_t> type =
      kind == "soldiers" ? std::nullopt : std::optional(Content::Current().Load<SOUnitType>("units/types/" + kind).id);
  const std::string& login = TestBattle::Player(seat).PlayerIdLogin;
  std::vector<Ref<Unit>> found;
  for (const Ref<Unit>& unit : DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(login)) {
    // With a type the ids must match; without one, whatever is not a villager passes, so a hero
    // counts among the soldiers.
    if (type ? unit->SoUnitTypeId() == *type : unit->SoUnitTypeId() != villager) found.push_back(unit);
  }
  return found;
}

std::vector<Ref<Building>> BuildingsInSeat(uint8_t seat, const std::string& kind) {
  const uint8_t type = Content::Current().Load<SOBuildingType>("buildings/types/" + kind).id;
  const std::string& login = TestBattle::Player(seat).PlayerIdLogin;
  std::vector<Ref<Building>> found;
  for (const Ref<Building>& building :
       DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(login)) {
    if (building->SoBuildingTypeId() == type) found.push_back(building);
  }
  return found;
}

// The result is an empty Ref when the seat has no such building, so test it before use. With
// several, the dictionary's order decides which comes first.
Ref<Building> BuildingInSeat(uint8_t seat, const std::string& kind) {
  const std::vector<Ref<Building>> found = BuildingsInSeat(seat, kind);
  return found.empty() ? Ref<Building>() : found.front();
}

namespace {

// Builds the content path from the seat's empire. The name is copied and then lower-cased, which
// leaves the shared empire asset unchanged: an empire named "North" and the kind "market" would
// give "empires/north/buildings/market/cost".
SOBuildingCreateCost& CostOf(uint8_t seat, const std::string& kind) {
  std::string empire = DictionarySOEmpiresBattle::Instance->EmpireOf(TestBattle::Player(seat).PlayerIdLogin).empireName;
  std::ranges::transform(empire, empire.begin(), [](char letter) { return std::tolower(letter); });
  return Content::Current().Load<SOBuildingCreateCost>(fmt::format("empires/{}/buildings/{}/cost", empire, kind));
}

}  // namespace

// Spending moves value from the stocks to another part of the tally. With 150 food in stock and a
// 50-food unit in a queue, the food reads 200.
Worth WorthOf(uint8_t seat) {
  const PlayerObjects& player = TestBattle::Player(seat);
  Worth worth;
  // Takes any asset that PriceOf accepts. The factor serves queued units: three of a unit that
  // costs 40 wood add 120.
  const auto count = [&](const auto& asset, int times = 1) {
    const ResourceAmounts price = PriceOf(asset);
    worth.wood += price.wood * times;
    worth.gold += price.gold * times;
    worth.food += price.food * times;
  };
  const ResourceAmounts stocks = player.RefPlayerResources->Stocks();
  // This assignment replaces the whole tally, so it has to stay ahead of the first count.
  worth = {stocks.wood, stocks.gold, stocks.food};
  for (const Ref<Unit>& unit :
       DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(player.PlayerIdLogin)) {
    if (!unit->GetComponent<MechanicEmpireZovezivuzirAlreadyRessurected>())
      count(*unit->SoUnitBattle().soUnitCreateCostOwner);
  }
  for (const Ref<Building>& building :
       DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(player.PlayerIdLogin)) {
    count(*(*DictionarySOBuildingCreateCost::Instance)[building->BuildingCreateCostId()]);
    const Ref<BuildingQueuesHandle> queues = building->RefBuildingQueuesHandle();
    // The building's own price is already in by now; one without queues merely has nothing more to
    // add.
    if (!queues) continue;
    // Units wait as an id with a quantity, whereas each pending technology is a single entry with
    // no factor.
    for (const auto& [id, quantity] : queues->PendingUnits())
      count(*(*DictionarySOUnitCreateCost::Instance)[id], quantity);
    for (const uint16_t id : queues->PendingTechnologies()) count(*(*DictionarySOTechnology::Instance)[id]);
  }
  // The search covers the sites of the whole runtime, whoever placed them, hence the login check
  // inside.
  for (const Ref<TemplateBaseToBuilding>& site : FindAllByType<TemplateBaseToBuilding>()) {
    if (site->PlayerIdLogin() == player.PlayerIdLogin) count(*site->Cost());
  }
  // Ids are walked from 0 up to the quantity, which relies on technologies being numbered without
  // gaps.
  for (uint16_t id = 0; id < DictionarySOTechnology::Instance->QuantityTechnologies(); ++id) {
    if (player.RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(id))
      count(*(*DictionarySOTechnology::Instance)[id]);
  }
  return worth;
}

// Ownership is tested first, so a behaviour that this peer does not own gives false whatever the
// call. On a PlayerSurrender any call counts. On a building the call must be that very object's
// destroy member, because addresses are compared; a null call therefore never matches there.
bool EndsTheBattleForItsSender(const NetworkBehaviour& behaviour, const net::Call* call) {
  if (!behaviour.IsOwner()) return false;
  const auto* building = dynamic_cast<const Building*>(&behaviour);
  return dynamic_cast<const PlayerSurrender*>(&behaviour) ||
         (building && call == &building->RpcDestroyBuildingFromClient);
}

void FurnishEverySeat(TestBattle& battle) {
  battle.Server();
  // Waits for as many buildings as phones, because the loop below takes each seat's first building
  // as its home.
  battle.RunUntil([&] { return FindAllByType<Building>().size() >= battle.Phones(); });
  for (uint8_t seat = 0; seat < battle.Phones(); ++seat) {
    // The previous round ended on a phone, and spawning has to happen on the server.
    battle.Server();
    const std::string& login = TestBattle::Player(seat).PlayerIdLogin;
    // The position is copied before anything is raised, so the new buildings cannot change which
    // one serves as home. The seat must own at least one building, as front() needs an element.
    const Vec3 home =
        DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(login).front()->WorldPosition();
    // The two stand on either side of home along x: with home at x 50, the market is at 59 and the
    // barracks at 41.
    for (const auto& [kind, x] : {std::pair{"market", 9}, {"barracks", -9}}) {
      RaiseBuilding(CostOf(seat, kind), seat, home + Vec3(x, 0, 0));
    }
    for (const char* kind : {"hero", "archer", "spearman"}) SpawnUnit(kind, seat, {home.x + 4, home.z - 6});
    // The id is looked up while the server is current; the request then carries just this number.
    const uint8_t house = CostOf(seat, "house").Id;
    battle.Phone(seat);
    // The site is requested from the phone, as a player would do it. Coordinates are rounded into
    // single bytes, so the place must lie within 0 to 255: home at (40.4, 60.2) asks for (40, 69).
    TestBattle::Player(seat).RefBuildingCreation->RpcCreateTemplateBaseToBuilding(
        house, static_cast<uint8_t>(RoundToInt(home.x)), static_cast<uint8_t>(RoundToInt(home.z + 9)));
  }
  // Gives the requests time to reach the server before the sites are counted there.
  battle.Run(1);
  battle.Server();
  // The count must match exactly, so a refused site stops the test here instead of surfacing later
  // as a puzzling result.
  if (FindAllByType<TemplateBaseToBuilding>().size() != battle.Phones()) {
    throw std::runtime_error("a seat's building site was not placed");
  }
}

}  // namespace varnokast
