// A client that sends every remote call of every object in a live battle, its own or not, with arbitrary arguments.

#include <boost/core/demangle.hpp>
#include <cstdlib>

#include "game/buildings/catalogue/dictionary_so_building_create_cost.h"
#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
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
        if (!EndsTheBattleForItsSender(*behaviour, declared[index]))
          all.push_back({declared[index], behaviour.Get(), index});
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
  TestBattle& battle;
  ArbitraryValues values;
  std::set<std::pair<std::string, size_t>> sent;
};

// The frames to attack for: a few seconds by default, or as many as VARNOKAST_ATTACK_FRAMES says.
int AttackFrames() {
  const char* frames = std::getenv("VARNOKAST_ATTACK_FRAMES");
  return frames ? std::atoi(frames) : 150;
}

TEST(HostileClient, EveryCallWithArbitraryArgumentsMovesNothingOfTheOtherPlayerAndGainsNothing) {
  TestBattle battle({.mode = BattleMode::Battle1vs1});
  FurnishEverySeat(battle);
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
