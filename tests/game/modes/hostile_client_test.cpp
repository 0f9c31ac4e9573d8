// A client that sends every remote call of every object in a live battle, its own or not, with arbitrary arguments.

#include <boost/core/demangle.hpp>
#include <cstdlib>

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/empires/so_empire.h"
#include "game/buildings/catalogue/dictionary_so_building_create_cost.h"
#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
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
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "platform/net/network_client.h"
#include "platform/net/network_object.h"
#include "platform/net/network_server.h"
#include "platform/net/remote_call.h"
#include "support/armies.h"

namespace varnokast {
namespace {

constexpr uint8_t kHonest = 0;
constexpr uint8_t kAttacker = 1;

// On the server: all that the seat has and does, each unit and building with its place, health and queue.
std::string Holdings(uint8_t seat) {
  const PlayerObjects& player = TestBattle::Player(seat);
  std::string text;
  for (const Ref<Unit>& unit :
       DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(player.PlayerIdLogin)) {
    const Vec3 place = unit->WorldPosition();
    text += fmt::format("unit {} at {:.2f} {:.2f} health {} doing {}\n", unit->UnitBattleId(), place.x, place.z,
                        HealthOf(unit), ToUnderlying(BehaviourOf(unit)));
  }
  for (const Ref<Building>& building :
       DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(player.PlayerIdLogin)) {
    const Vec3 place = building->WorldPosition();
    text += fmt::format("building {} at {:.2f} {:.2f} health {}", building->BuildingBattleId(), place.x, place.z,
                        building->RefHealthPointsComponent().HealthPoints());
    if (const Ref<BuildingQueuesHandle> queues = building->RefBuildingQueuesHandle()) {
      for (const auto& [id, quantity] : queues->PendingUnits()) text += fmt::format(" queues {}x{}", quantity, id);
      for (const uint16_t id : queues->PendingTechnologies()) text += fmt::format(" researches {}", id);
    }
    text += "\n";
  }
  for (const Ref<TemplateBaseToBuilding>& site : FindAllByType<TemplateBaseToBuilding>()) {
    if (site->PlayerIdLogin() == player.PlayerIdLogin) text += fmt::format("site of {}\n", site->Cost()->Id);
  }
  const ResourceAmounts stocks = player.RefPlayerResources->Stocks();
  text += fmt::format("wood {} gold {} food {}\n", stocks.wood, stocks.gold, stocks.food);
  for (uint16_t id = 0; id < DictionarySOTechnology::Instance->QuantityTechnologies(); ++id) {
    if (player.RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(id)) text += fmt::format("knows {}\n", id);
  }
  return text;
}

// On the server: the seat's stocks with the price of all that he has, has queued, is building or has researched.
int Wealth(uint8_t seat) {
  const PlayerObjects& player = TestBattle::Player(seat);
  int sum = 0;
  const auto count = [&](const auto& asset, int times = 1) {
    const ResourceAmounts price = PriceOf(asset);
    sum += (price.wood + price.gold + price.food) * times;
  };
  const ResourceAmounts stocks = player.RefPlayerResources->Stocks();
  sum += stocks.wood + stocks.gold + stocks.food;
  for (const Ref<Unit>& unit :
       DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(player.PlayerIdLogin)) {
    count(*unit->SoUnitBattle().soUnitCreateCostOwner);
  }
  for (const Ref<Building>& building :
       DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(player.PlayerIdLogin)) {
    count(*(*DictionarySOBuildingCreateCost::Instance)[building->BuildingCreateCostId()]);
    if (!building->RefBuildingQueuesHandle()) continue;
    for (const auto& [id, quantity] : building->RefBuildingQueuesHandle()->PendingUnits()) {
      count(*(*DictionarySOUnitCreateCost::Instance)[id], quantity);
    }
    for (const uint16_t id : building->RefBuildingQueuesHandle()->PendingTechnologies()) {
      count(*(*DictionarySOTechnology::Instance)[id]);
    }
  }
  for (const Ref<TemplateBaseToBuilding>& site : FindAllByType<TemplateBaseToBuilding>()) {
    if (site->PlayerIdLogin() == player.PlayerIdLogin) count(*site->Cost());
  }
  for (uint16_t id = 0; id < DictionarySOTechnology::Instance->QuantityTechnologies(); ++id) {
    if (player.RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(id)) {
      count(*(*DictionarySOTechnology::Instance)[id]);
    }
  }
  return sum;
}

/// On the attacker's phone: each frame, some calls drawn from all that its objects declare to the server.
class HostileClient {
 public:
  HostileClient(TestBattle& battle, uint64_t seed) : battle(battle) {
    values.random.Seed(seed);
    values.words = {battle.Login(0), battle.Login(1), ""};
    // Within what the server lets a player send, which a whole army's orders fill.
    values.most = 1000;
  }

  size_t calls = 0;  ///< sent

  void Frame(int count) {
    battle.Phone(kAttacker);
    values.numbers.clear();
    struct Target {
      const net::Call* call;
      const NetworkBehaviour* behaviour;
      size_t index;
    };
    std::vector<Target> all;
    for (const Ref<NetworkBehaviour>& behaviour : FindAllByType<NetworkBehaviour>()) {
      const std::span<net::Call* const> declared = behaviour->DeclaredCalls();
      for (size_t index = 0; index < declared.size(); ++index) {
        if (!Spared(*behaviour, declared[index])) all.push_back({declared[index], behaviour.Get(), index});
      }
    }
    for (const Ref<Unit>& unit : FindAllByType<Unit>()) values.numbers.push_back(unit->UnitBattleId());
    for (const Ref<Building>& building : FindAllByType<Building>())
      values.numbers.push_back(building->BuildingBattleId());
    if (all.empty()) return;
    for (; count > 0; --count) {
      const Target& target = all[values.random.Range(0, static_cast<int>(all.size()))];
      if (!target.call->SendArbitrary(values)) continue;
      sent.emplace(boost::core::demangle(typeid(*target.behaviour).name()), target.index);
      ++calls;
    }
  }

  /// Each kind of behaviour with the places, among its calls, of those that went out at least once.
  const std::set<std::pair<std::string, size_t>>& Sent() const { return sent; }

 private:
  // The attacker's own surrender, or pulling down his own town centre, ends the battle for him: fair, and no attack.
  static bool Spared(const NetworkBehaviour& behaviour, const net::Call* call) {
    if (!behaviour.IsOwner()) return false;
    const auto* building = dynamic_cast<const Building*>(&behaviour);
    return dynamic_cast<const PlayerSurrender*>(&behaviour) ||
           (building && call == &building->RpcDestroyBuildingFromClient);
  }

  TestBattle& battle;
  ArbitraryValues values;
  std::set<std::pair<std::string, size_t>> sent;
};

// The frames to attack for: a few seconds by default, or as many as VARNOKAST_ATTACK_FRAMES says.
int AttackFrames() {
  const char* frames = std::getenv("VARNOKAST_ATTACK_FRAMES");
  return frames ? std::atoi(frames) : 150;
}

SOBuildingCreateCost& CostOf(uint8_t seat, const std::string& kind) {
  std::string empire = DictionarySOEmpiresBattle::Instance->EmpireOf(TestBattle::Player(seat).PlayerIdLogin).empireName;
  std::ranges::transform(empire, empire.begin(), [](char letter) { return std::tolower(letter); });
  return Content::Current().Load<SOBuildingCreateCost>(fmt::format("empires/{}/buildings/{}/cost", empire, kind));
}

// Gives each seat, beside its town centre and villagers, something of every kind that takes calls: a market, a
// barracks, a building site, soldiers and a hero.
void Furnish(TestBattle& battle) {
  battle.Server();
  battle.RunUntil([] { return FindAllByType<Building>().size() >= 2; });
  for (const uint8_t seat : {kHonest, kAttacker}) {
    battle.Server();
    const std::string& login = TestBattle::Player(seat).PlayerIdLogin;
    const Vec3 home =
        DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(login).front()->WorldPosition();
    for (const auto& [kind, x] : {std::pair{"market", 9}, {"barracks", -9}}) {
      Building& building = Building::Create(CostOf(seat, kind), home + Vec3(x, 0, 0), TestBattle::Player(seat));
      building.SetFullBuilded();
      building.Spawn(TestBattle::Player(seat).RefNetworkConnection);
    }
    for (const char* kind : {"hero", "archer", "spearman"}) SpawnUnit(kind, seat, {home.x + 4, home.z - 6});
    const uint8_t house = CostOf(seat, "house").Id;
    battle.Phone(seat);
    TestBattle::Player(seat).RefBuildingCreation->RpcCreateTemplateBaseToBuilding(
        house, static_cast<uint8_t>(RoundToInt(home.x)), static_cast<uint8_t>(RoundToInt(home.z + 9)));
  }
  battle.Run(1);
  battle.Server();
  ASSERT_EQ(FindAllByType<TemplateBaseToBuilding>().size(), 2u);
}

TEST(HostileClient, EveryCallWithArbitraryArgumentsMovesNothingOfTheOtherPlayerAndGainsNothing) {
  TestBattle battle({.mode = BattleMode::Battle1vs1});
  Furnish(battle);
  battle.Server();
  const std::string honest = Holdings(kHonest);
  const int wealth = Wealth(kAttacker);

  const AllowLog hacker("Hacker");
  HostileClient attacker(battle, 14);
  const int frames = AttackFrames();
  for (int frame = 0; frame < frames; ++frame) {
    attacker.Frame(4);
    ASSERT_TRUE(NetworkClient::Current().IsStarted())
        << NetworkClient::Current().StopReason() << " before frame " << frame;
    battle.Step();
    battle.Server();
    ASSERT_EQ(Holdings(kHonest), honest) << "after frame " << frame;
    ASSERT_LE(Wealth(kAttacker), wealth) << "after frame " << frame;
  }
  battle.Run(2);
  battle.Server();
  EXPECT_EQ(Holdings(kHonest), honest);
  EXPECT_LE(Wealth(kAttacker), wealth);
  battle.Phone(kAttacker);
  EXPECT_TRUE(NetworkClient::Current().IsStarted()) << NetworkClient::Current().StopReason();
  battle.Phone(kHonest);
  EXPECT_TRUE(NetworkClient::Current().IsStarted()) << NetworkClient::Current().StopReason();
  fmt::print("{} calls sent in {} frames, of {} kinds:\n", attacker.calls, frames, attacker.Sent().size());
  for (const auto& [kind, index] : attacker.Sent()) fmt::print("  {} #{}\n", kind, index);
}

}  // namespace
}  // namespace varnokast
