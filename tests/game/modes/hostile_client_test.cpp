// A client that sends every remote call of every object in a live battle, its own, another player's or nobody's, with
// arbitrary arguments, forging those that his phone does not have; then pulls down his buildings and sacrifices his
// units too; then gives up, and goes on sending.

#include <boost/core/demangle.hpp>
#include <cstdlib>
#include <typeindex>

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/empires/so_empire.h"
#include "game/battle_setup/identity/reconnect_network_object.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/battle_ui/local_battle.h"
#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/economy/player_resources_passive_income.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/market/building_market.h"
#include "game/buildings/market/market_trade.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/resources/world_resource.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/modes/outcome/battle_winner.h"
#include "game/modes/outcome/player_surrender.h"
#include "game/social/party/friend_messages.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/villagers/unit_villager.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/base/codec.h"
#include "platform/net/network_client.h"
#include "platform/net/network_object.h"
#include "platform/net/network_server.h"
#include "platform/net/remote_call.h"
#include "platform/online/client/friends_service.h"
#include "support/armies.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

constexpr uint8_t kAttacker = 1;

/// On the server: all that a seat has and does. His units and buildings, each with its place, health and queue, which a
/// fight changes; his sites, which another's building may take the ground of, and his stocks, which then get the price
/// back; and his research, which nothing of another's may change.
struct Holdings {
  struct Piece {
    std::string state;
    Vec3 place;
  };
  struct Site {
    Bounds ground;
    ResourceAmounts price;
  };

  std::map<std::string, Piece> pieces;  ///< by kind and battle id
  std::map<std::string, Site> sites;  ///< by cost and place
  ResourceAmounts stocks;
  std::string rest;

  static Holdings Of(uint8_t seat) {
    const PlayerObjects& player = TestBattle::Player(seat);
    Holdings now;
    for (const Ref<Unit>& unit :
         DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(player.PlayerIdLogin)) {
      const Vec3 place = unit->WorldPosition();
      now.pieces[fmt::format("unit {}", unit->UnitBattleId())] = {
          fmt::format("at {:.2f} {:.2f} health {} doing {}", place.x, place.z, HealthOf(unit),
                      ToUnderlying(BehaviourOf(unit))),
          place};
    }
    for (const Ref<Building>& building :
         DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(player.PlayerIdLogin)) {
      std::string state = fmt::format("health {}", building->RefHealthPointsComponent().HealthPoints());
      if (const Ref<BuildingQueuesHandle> queues = building->RefBuildingQueuesHandle()) {
        for (const auto& [id, quantity] : queues->PendingUnits()) state += fmt::format(" queues {}x{}", quantity, id);
        for (const uint16_t id : queues->PendingTechnologies()) state += fmt::format(" researches {}", id);
      }
      now.pieces[fmt::format("building {}", building->BuildingBattleId())] = {state, building->WorldPosition()};
    }
    for (const Ref<TemplateBaseToBuilding>& site : FindAllByType<TemplateBaseToBuilding>()) {
      if (site->PlayerIdLogin() != player.PlayerIdLogin) continue;
      now.sites[fmt::format("site of {} at {:.0f} {:.0f}", site->Cost()->Id, site->Position().x, site->Position().z)] =
          {site->boundsTemplateBaseToBuilding, PriceOf(*site->Cost())};
    }
    now.stocks = player.RefPlayerResources->Stocks();
    for (uint16_t id = 0; id < DictionarySOTechnology::Instance->QuantityTechnologies(); ++id) {
      if (player.RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(id))
        now.rest += fmt::format("knows {}\n", id);
    }
    now.rest += fmt::format("may command {}\n", player.CanSendDataToServer());
    return now;
  }
};

/// On the server: the changes to the seat's sites and stocks but for those of a site whose ground a building of
/// another's has taken, which is paid back.
std::vector<std::string> UnpaidSites(uint8_t seat, const Holdings& had, const Holdings& now) {
  const auto flat = [](Bounds bounds) {
    return Bounds{{bounds.center.x, 0, bounds.center.z}, {bounds.extents.x, 1, bounds.extents.z}};
  };
  std::vector<std::string> faults;
  ResourceAmounts due = had.stocks;
  for (const auto& [where, site] : had.sites) {
    if (now.sites.contains(where)) continue;
    const bool taken = std::ranges::any_of(FindAllByType<Building>(), [&](const Ref<Building>& building) {
      return building->PlayerIdLogin() != TestBattle::Player(seat).PlayerIdLogin &&
             flat(building->boundsBuilding).Intersects(flat(site.ground));
    });
    if (!taken) faults.push_back(where + " went");
    due = {Saturate<int16_t>(due.wood + site.price.wood), Saturate<int16_t>(due.gold + site.price.gold),
           Saturate<int16_t>(due.food + site.price.food)};
  }
  for (const auto& [where, site] : now.sites) {
    if (!had.sites.contains(where)) faults.push_back(where + " came");
  }
  if (now.stocks != due) {
    faults.push_back(fmt::format("stocks wood {} gold {} food {}, not {} {} {}", now.stocks.wood, now.stocks.gold,
                                 now.stocks.food, due.wood, due.gold, due.food));
  }
  return faults;
}

// On the server: where the seat's units of those kinds stand, as `UnitsInSeat` names them.
std::vector<Vec3> PlacesOfUnits(uint8_t seat, std::initializer_list<const char*> kinds) {
  std::vector<Vec3> places;
  for (const char* kind : kinds) {
    for (const Ref<Unit>& unit : UnitsInSeat(seat, kind)) places.push_back(unit->WorldPosition());
  }
  return places;
}

/// On the server: what belongs to nobody. The map's resources, dormant or started on, and its ground; the market's
/// prices, which every player's trades move; and the roster, the gate and the objects that the server keeps.
struct Nobodys {
  struct Started {
    int16_t left = 0;
    int16_t full = 0;
  };

  GridLayoutXZ layout;
  std::vector<NatureResourceType> cells;
  std::map<std::pair<int, int>, Started> started;  ///< by cell
  std::vector<NatureResourceType> ground;
  std::string prices;
  std::string rest;

  static Nobodys Now() {
    Nobodys now;
    const GridXZ<NatureResourceType>& grid = GridmapResources::Instance->RefGridResourcesValues();
    now.layout = grid;
    grid.ForEachCell([&](int, int, NatureResourceType value) { now.cells.push_back(value); });
    for (const Ref<WorldResource>& resource : FindAllByType<WorldResource>()) {
      if (!resource->IsSpawned()) continue;
      const Vec2i cell =
          grid.ConvertWorldPositionToGridPosition(resource->WorldPosition().x, resource->WorldPosition().z);
      now.started[{cell.x, cell.y}] = {resource->ResourcesQuantityLeft(), resource->resourceQuantity};
    }
    GridmapNatureDecoration::Instance->RefGridMapDecorationValues().ForEachCell(
        [&](int, int, NatureResourceType value) { now.ground.push_back(value); });

    using enum TradeType;
    for (const TradeType type : {GoldByFood, GoldByWood, FoodByGold, WoodByGold}) {
      now.prices += fmt::format("{} {} for {}; ", EnumName(type), MarketTrade::Instance->GetTradeCost(type),
                                MarketTrade::Instance->GetTradeReward(type));
    }
    for (const auto& [login, player] : DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects()) {
      now.rest += fmt::format("{} in seat {} of team {} as {} from {}\n", login, player->PlayerIdCount,
                              player->PlayerTeamId, DictionarySOEmpiresBattle::Instance->EmpireOf(login).empireName,
                              player->RefNetworkConnection.clientId);
    }
    now.rest += fmt::format("started {}\nkept by the server:", WaitingStartGame::BattleHasStarted());
    std::set<uint32_t> kept;
    for (const Ref<NetworkBehaviour>& behaviour : FindAllByType<NetworkBehaviour>()) {
      if (!behaviour->IsSpawned() || behaviour->Owner() || behaviour->GetComponent<WorldResource>()) continue;
      // A player's objects pass to the server when his link ends, and wait there for him.
      const NetworkObject& object = behaviour->GetNetworkObject();
      if (!object.GetComponent<ReconnectNetworkObject>()) kept.insert(object.NetworkId());
    }
    for (const uint32_t id : kept) now.rest += fmt::format(" {}", id);
    return now;
  }
};

/// What changed of nobody's between two frames that gathering by villagers standing at those places does not explain,
/// or trading, where that may be. Adds what was taken from the map.
std::vector<std::string> Unexplained(const Nobodys& before, const Nobodys& after, std::span<const Vec3> gatherers,
                                     bool mayTrade, int& taken) {
  // From a villager to the centre of a cell beside his own, or of one that he reaches.
  constexpr float kReach = 4.5f;
  std::vector<std::string> faults;
  const auto where = [&](std::pair<int, int> cell) { return fmt::format("cell {} {}", cell.first, cell.second); };
  const auto nearAGatherer = [&](std::pair<int, int> cell) {
    const Vec3 centre = after.layout.ConvertGridPositionToWorldPositionCentered(cell.first, cell.second);
    return std::ranges::any_of(gatherers, [&](Vec3 place) { return Distance(XZ(place), XZ(centre)) <= kReach; });
  };

  if (after.ground != before.ground) faults.push_back("the ground changed");
  if (after.rest != before.rest) faults.push_back(fmt::format("{}\nbecame\n{}", before.rest, after.rest));
  if (after.prices != before.prices && !mayTrade)
    faults.push_back(fmt::format("{}became {}", before.prices, after.prices));

  std::set<std::pair<int, int>> emptied;
  const int depth = after.layout.GridSize().y;
  for (size_t index = 0; index < after.cells.size(); ++index) {
    if (after.cells[index] == before.cells[index]) continue;
    const std::pair<int, int> cell{static_cast<int>(index) / depth, static_cast<int>(index) % depth};
    emptied.insert(cell);
    if (!IsResource(before.cells[index]) || after.cells[index] != NatureResourceType::None ||
        !after.started.contains(cell) || !nearAGatherer(cell)) {
      faults.push_back(fmt::format("{} went from {} to {}", where(cell), EnumName(before.cells[index]),
                                   EnumName(after.cells[index])));
    }
  }
  for (const auto& [cell, now] : after.started) {
    const auto was = before.started.find(cell);
    if (was == before.started.end()) {
      if (!emptied.contains(cell)) faults.push_back(fmt::format("a resource came at {}", where(cell)));
      taken += now.full - now.left;
    } else if (now.left != was->second.left) {
      if (now.left > was->second.left || !nearAGatherer(cell))
        faults.push_back(fmt::format("{} at {} became {}", was->second.left, where(cell), now.left));
      taken += was->second.left - now.left;
    }
  }
  for (const auto& [cell, was] : before.started) {
    if (after.started.contains(cell)) continue;
    if (!nearAGatherer(cell)) faults.push_back(fmt::format("the resource at {} went", where(cell)));
    taken += was.left;
  }
  return faults;
}

/// Which objects a call goes to.
enum class Whose { His, Others, Nobodys };
constexpr const char* kWhose[] = {"his", "another's", "nobody's"};

/// A call of one kind of behaviour, on the objects of one side: those on his phone, or those of the server that his
/// phone does not have, such as another's production queues.
struct CallKind {
  std::string behaviour;
  size_t index = 0;  ///< among the behaviour's calls
  Whose whose = Whose::Nobodys;
  bool unseen = false;

  auto operator<=>(const CallKind&) const = default;
  std::string Name() const {
    return fmt::format("{} #{} on {}{}", behaviour, index, kWhose[ToUnderlying(whose)], unseen ? ", unseen" : "");
  }
};

using Admit = std::function<bool(const NetworkBehaviour&, const net::Call*)>;

/// On the attacker's phone: each frame, some calls drawn from all that its objects declare to the server, and from all
/// that the server's objects of others and of nobody declare where his phone lacks that behaviour of that object: with
/// the ids that the server gave them, as a guess might name them. It deals the kinds of call from a shuffled deck, so
/// that each kind goes out once before any goes out again.
class HostilePhone {
 public:
  HostilePhone(TestBattle& battle, uint64_t seed) : battle(battle) {
    values.random.Seed(seed);
    for (size_t index = 0; index < battle.Phones(); ++index) values.words.push_back(battle.Login(index));
    values.words.emplace_back();
    // Within what the server lets a player send, which a whole army's orders fill.
    values.most = 1000;
  }

  size_t calls = 0;  ///< sent
  int frame = 0;
  int lastOwnTrade = -100;  ///< the frame

  void Frame(int count, const Admit& admit) {
    ++frame;
    std::map<CallKind, std::vector<std::pair<const NetworkBehaviour*, const net::Call*>>> present;
    const auto offer = [&](const NetworkBehaviour& behaviour, Whose whose, bool unseen) {
      const std::span<net::Call* const> declared = behaviour.DeclaredCalls();
      for (size_t index = 0; index < declared.size(); ++index) {
        if (!declared[index]->GoesToServer() || !admit(behaviour, declared[index])) continue;
        present[{boost::core::demangle(typeid(behaviour).name()), index, whose, unseen}].emplace_back(&behaviour,
                                                                                                      declared[index]);
      }
    };
    battle.Phone(kAttacker);
    const Connection him = NetworkClient::Current().LocalConnection();
    std::set<std::pair<uint32_t, std::type_index>> seen;  // by object and kind of behaviour
    for (const Ref<NetworkBehaviour>& each : FindAllByType<NetworkBehaviour>()) {
      const NetworkBehaviour& behaviour = *each;
      if (!behaviour.IsSpawned()) continue;
      seen.emplace(behaviour.GetNetworkObject().NetworkId(), typeid(behaviour));
      offer(behaviour, !behaviour.Owner() ? Whose::Nobodys : behaviour.IsOwner() ? Whose::His : Whose::Others, false);
    }
    battle.Server();
    for (const Ref<NetworkBehaviour>& each : FindAllByType<NetworkBehaviour>()) {
      const NetworkBehaviour& behaviour = *each;
      if (!behaviour.IsSpawned() || behaviour.Owner() == him ||
          seen.contains({behaviour.GetNetworkObject().NetworkId(), typeid(behaviour)}))
        continue;
      offer(behaviour, behaviour.Owner() ? Whose::Others : Whose::Nobodys, true);
    }
    battle.Phone(kAttacker);
    values.numbers.clear();
    for (const Ref<Unit>& unit : FindAllByType<Unit>()) values.numbers.push_back(unit->UnitBattleId());
    for (const Ref<Building>& building : FindAllByType<Building>())
      values.numbers.push_back(building->BuildingBattleId());

    for (const auto& [kind, targets] : present) sent.try_emplace(kind, 0);
    for (; count > 0 && !present.empty(); --count) {
      if (deck.empty()) Deal(present);
      const auto found = present.find(deck.back());
      deck.pop_back();
      if (found == present.end()) continue;
      const auto [behaviour, call] = found->second[values.random.Range(0, static_cast<int>(found->second.size()))];
      if (!(found->first.unseen ? call->SendForged(values) : call->SendArbitrary(values))) continue;
      ++sent[found->first];
      ++calls;
      const auto* market = dynamic_cast<const BuildingMarket*>(behaviour);
      if (market && market->IsOwner() && call == &market->RpcExecuteTrade) lastOwnTrade = frame;
    }
  }

  /// Each kind that was there to send, with how often it went out.
  const std::map<CallKind, int>& Sent() const { return sent; }
  bool SentEveryKind() const {
    return std::ranges::all_of(sent, [](const auto& kind) { return kind.second > 0; });
  }

 private:
  template <class Present>
  void Deal(const Present& present) {
    for (const auto& [kind, targets] : present) deck.push_back(kind);
    for (size_t index = deck.size(); index > 1; --index) {
      std::swap(deck[index - 1], deck[values.random.Range(0, static_cast<int>(index))]);
    }
  }

  TestBattle& battle;
  ArbitraryValues values;
  std::vector<CallKind> deck;
  std::map<CallKind, int> sent;
};

bool IsHisSurrender(const NetworkBehaviour& behaviour, const net::Call*) {
  return behaviour.IsOwner() && dynamic_cast<const PlayerSurrender*>(&behaviour);
}

/// Whether the call has its sender pull down one of his buildings or sacrifice one of his units, or give up.
bool TakesDownHisOwn(const NetworkBehaviour& behaviour, const net::Call* call) {
  const auto* unit = dynamic_cast<const Unit*>(&behaviour);
  return EndsTheBattleForItsSender(behaviour, call) || (behaviour.IsOwner() && unit && call == &unit->RpcSacrificeUnit);
}

/// On the server, after each frame: that the other players keep all that they have, but for what his army may do to
/// them in a fight; that the attacker ends with no more than he had, what his villagers took from the map and the
/// income that his research brings; and that
/// nothing of nobody's changed but by that gathering, or by his trading while he may.
class Watch {
 public:
  explicit Watch(TestBattle& battle) : battle(battle) {
    battle.Server();
    for (uint8_t seat = 0; seat < battle.Phones(); ++seat) {
      if (seat != kAttacker) holdings[seat] = Holdings::Of(seat);
    }
    wealth = WorthOf(kAttacker).Sum();
    nobodys = Nobodys::Now();
  }

  int taken = 0;  ///< from the map, by his villagers
  double earned = 0;  ///< by the income that his research brings
  bool mayLose = false;  ///< the attacker, from now on

  /// Steps a frame of the battle and checks it.
  void Step(const HostilePhone& attacker) {
    battle.Server();
    const bool lost = BattleWinner::Instance->HasLost(battle.Login(kAttacker));
    std::vector<Vec3> gatherers = lost ? std::vector<Vec3>() : PlacesOfUnits(kAttacker, {"villager"});
    std::vector<Vec3> army = PlacesOfUnits(kAttacker, {"villager", "soldiers"});
    const auto& income =
        *TestBattle::Player(kAttacker).RefPlayerResources->GetComponent<PlayerResourcesPassiveIncome>();
    const int payment =
        income.quantityWoodPassiveIncome + income.quantityGoldPassiveIncome + income.quantityFoodPassiveIncome;
    earned += payment * battle.frameSeconds / income.intervalTimeToAddResources;
    battle.Step();
    battle.Server();
    if (!lost) std::ranges::copy(PlacesOfUnits(kAttacker, {"villager"}), std::back_inserter(gatherers));
    std::ranges::copy(PlacesOfUnits(kAttacker, {"villager", "soldiers"}), std::back_inserter(army));
    const std::string when = fmt::format("after frame {}", attacker.frame);
    for (auto& [seat, had] : holdings) {
      // What a player leaves with the battle goes with his link.
      battle.Phone(seat);
      if (!NetworkClient::Current().IsStarted()) continue;
      battle.Server();
      const Holdings now = Holdings::Of(seat);
      ASSERT_EQ(now.rest, had.rest) << "seat " << int(seat) << " " << when;
      ASSERT_THAT(UnpaidSites(seat, had, now), testing::IsEmpty()) << "seat " << int(seat) << " " << when;
      ASSERT_THAT(Unfought(seat, had, now, army, attacker.frame), testing::IsEmpty())
          << "seat " << int(seat) << " " << when;
      had = now;
    }
    battle.Server();
    const Nobodys now = Nobodys::Now();
    const bool traded =
        attacker.frame - attacker.lastOwnTrade <= 2 && !BattleWinner::Instance->HasLost(battle.Login(kAttacker));
    ASSERT_THAT(Unexplained(nobodys, now, gatherers, traded, taken), testing::IsEmpty()) << when;
    nobodys = now;
    // The income comes at intervals; the one due may have come a little early.
    ASSERT_LE(WorthOf(kAttacker).Sum(), wealth + taken + static_cast<int>(std::ceil(earned)) + std::max(payment, 0))
        << when;
    for (uint8_t seat = 0; seat < battle.Phones(); ++seat) {
      if (BattleWinner::Instance->HasLost(battle.Login(seat)))
        ASSERT_TRUE(seat == kAttacker && mayLose) << "seat " << int(seat) << " lost " << when;
    }
  }

 private:
  // A unit or building of another's may change while one of his units stands that near, and for a while after: it may
  // be hit, or see the enemy and go for him, and come back.
  static constexpr float kFight = 25;  ///< metres
  static constexpr int kAfterFight = 300;  ///< frames

  /// The changes to the seat's units and buildings that no fight explains.
  std::vector<std::string> Unfought(uint8_t seat, const Holdings& had, const Holdings& now, std::span<const Vec3> army,
                                    int frame) {
    std::set<std::string> keys;
    for (const Holdings* each : {&had, &now}) {
      for (const auto& [key, piece] : each->pieces) keys.insert(key);
    }
    std::vector<std::string> faults;
    for (const std::string& key : keys) {
      const auto was = had.pieces.find(key);
      const auto is = now.pieces.find(key);
      const auto near = [&](const auto& found, const Holdings& of) {
        return found != of.pieces.end() && std::ranges::any_of(army, [&](Vec3 place) {
                 return Distance(XZ(place), XZ(found->second.place)) <= kFight;
               });
      };
      if (near(was, had) || near(is, now)) fought[{seat, key}] = frame;
      const bool same = was != had.pieces.end() && is != now.pieces.end() && was->second.state == is->second.state;
      const auto last = fought.find({seat, key});
      if (same || (last != fought.end() && frame - last->second <= kAfterFight)) continue;
      faults.push_back(fmt::format("{}: {} became {}", key, was == had.pieces.end() ? "nothing" : was->second.state,
                                   is == now.pieces.end() ? "nothing" : is->second.state));
    }
    return faults;
  }

  TestBattle& battle;
  std::map<uint8_t, Holdings> holdings;
  std::map<std::pair<uint8_t, std::string>, int> fought;  ///< the frame at which each piece was last near his army
  int wealth = 0;
  Nobodys nobodys;
};

// The frames to attack for: a few seconds by default, or as many as VARNOKAST_ATTACK_FRAMES says.
int AttackFrames() {
  const char* frames = std::getenv("VARNOKAST_ATTACK_FRAMES");
  return frames ? std::atoi(frames) : 150;
}

class HostileClient : public testing::TestWithParam<BattleMode> {};

INSTANTIATE_TEST_SUITE_P(Modes, HostileClient, testing::Values(BattleMode::Battle1vs1, BattleMode::BattlePvpAll),
                         [](const auto& mode) { return std::string(EnumName(mode.param)); });

TEST_P(HostileClient, EveryCallWithArbitraryArgumentsMovesNothingButHisOwnAndEndsOnlyHisBattle) {
  TestBattle battle({.mode = GetParam()});
  FurnishEverySeat(battle);
  // He may trade, and can pay for much; one of his villagers gathers wood while the others take what comes.
  battle.Server();
  Research(kAttacker, "trade");
  TestBattle::Player(kAttacker).RefPlayerResources->AddResourcesQuantity({.wood = 1000, .gold = 1000, .food = 1000});
  const GridXZ<NatureResourceType>& grid = GridmapResources::Instance->RefGridResourcesValues();
  const Vec3 home = BuildingInSeat(kAttacker, "town_center")->WorldPosition();
  Vec3 wood;
  grid.ForEachCell([&](int x, int z, NatureResourceType value) {
    const Vec3 centre = grid.ConvertGridPositionToWorldPositionCentered(x, z);
    if (GetIfNatureResourceTypeIsWood(value) && (IsZero(wood) || Distance(centre, home) < Distance(wood, home)))
      wood = centre;
  });
  const uint16_t gatherer = SpawnUnit("villager", kAttacker, XZ(wood) + Vec2(3, 0))->UnitBattleId();
  battle.Run(0.5f);
  battle.Phone(kAttacker);
  const Ref<SceneObject> spared = &FindUnit(gatherer)->GetObject();
  static_cast<UnitVillager&>(*FindUnit(gatherer)).RpcSetPositionToMoveToResource(XZ(wood));
  const auto own = []<class T>(std::type_identity<T>) {
    for (const Ref<T>& each : FindAllByType<T>()) {
      if (each->IsOwner()) return each;
    }
    throw std::runtime_error("he has none");
  };
  const Ref<BuildingMarket> market = own(std::type_identity<BuildingMarket>());
  const Ref<PlayerSurrender> surrender = own(std::type_identity<PlayerSurrender>());
  battle.Run(0.5f);

  const AllowLog hacker("Hacker");
  Watch watch(battle);
  HostilePhone attacker(battle, 14);
  const auto attack = [&](int frames, const Admit& admit) {
    for (int frame = 0; frame < frames; ++frame) {
      attacker.Frame(4, admit);
      battle.Phone(kAttacker);
      ASSERT_TRUE(NetworkClient::Current().IsStarted()) << NetworkClient::Current().StopReason();
      ASSERT_NO_FATAL_FAILURE(watch.Step(attacker));
    }
  };
  const auto unspared = [&](const NetworkBehaviour& behaviour) { return &behaviour.GetObject() != spared.Get(); };

  // Everything but taking down what is his and giving up.
  ASSERT_NO_FATAL_FAILURE(attack(AttackFrames(), [&](const NetworkBehaviour& behaviour, const net::Call* call) {
    return unspared(behaviour) && !TakesDownHisOwn(behaviour, call);
  }));
  EXPECT_GT(watch.taken, 0) << "his villager gathered nothing";

  // Now he takes down his own too, all but his market. The town centre is not his to pull down.
  battle.Server();
  const uint16_t townCentre = BuildingInSeat(kAttacker, "town_center")->BuildingBattleId();
  std::vector<uint16_t> others;
  for (const Ref<Building>& building :
       DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(battle.Login(kAttacker))) {
    const uint16_t id = building->BuildingBattleId();
    if (id != townCentre && id != market->BuildingBattleId()) others.push_back(id);
  }
  ASSERT_FALSE(others.empty());
  // The deck comes round to a kind about once a second, and each time it pulls down one building of that kind.
  const auto standing = [&] {
    battle.Server();
    return std::ranges::count_if(others, [](uint16_t id) { return static_cast<bool>(FindBuilding(id)); });
  };
  for (int frame = 0; frame < 60 * (std::ssize(others) + 1) && (standing() > 0 || !attacker.SentEveryKind()); ++frame) {
    ASSERT_NO_FATAL_FAILURE(attack(1, [&](const NetworkBehaviour& behaviour, const net::Call* call) {
      return unspared(behaviour) && &behaviour.GetObject() != &market->GetObject() && !IsHisSurrender(behaviour, call);
    }));
  }
  EXPECT_EQ(standing(), 0);
  EXPECT_TRUE(FindBuilding(townCentre));
  std::vector<std::string> unsent;
  for (const auto& [kind, count] : attacker.Sent()) {
    if (count == 0) unsent.push_back(kind.Name());
  }
  EXPECT_THAT(unsent, testing::IsEmpty()) << "calls that there were to send";
  EXPECT_TRUE(std::ranges::any_of(attacker.Sent(), [](const auto& kind) {
    return kind.first.unseen && kind.first.whose == Whose::Others && kind.second > 0;
  })) << "no call went to what only the server has of another's";

  // Then he gives up, and trades in the same breath. The server hears the surrender first, and a beaten player
  // trades no more: from here on, the market's prices must stay as they are.
  const Admit none = [](const NetworkBehaviour&, const net::Call*) { return false; };
  for (int frame = 0; frame < 3; ++frame) {
    attacker.Frame(0, none);
    ASSERT_NO_FATAL_FAILURE(watch.Step(attacker));
  }
  watch.mayLose = true;
  battle.Phone(kAttacker);
  surrender->RpcPlayerSurrender();
  market->RpcExecuteTrade(TradeType::GoldByFood);
  // And he goes on sending everything, for as long as he is linked to the battle.
  const Admit all = [](const NetworkBehaviour&, const net::Call*) { return true; };
  for (int frame = 0; frame < 90; ++frame) {
    battle.Phone(kAttacker);
    if (!NetworkClient::Current().IsStarted()) break;
    attacker.Frame(4, all);
    ASSERT_NO_FATAL_FAILURE(watch.Step(attacker));
  }
  battle.Server();
  ASSERT_TRUE(BattleWinner::Instance->HasLost(battle.Login(kAttacker)));

  if (GetParam() == BattleMode::Battle1vs1) {
    battle.RunUntil([&] { return battle.Server().ExitCode() == 0; }, 10);
    battle.Run(1);
    EXPECT_THAT(EndPanels(battle), testing::ElementsAre("W", "L"));
    TestServices& services = battle.Shared<TestServices>();
    EXPECT_EQ(services.CallsTo("ProcessBattleResults"), 1);
    EXPECT_EQ(services->records.Load(battle.Login(0)).wrapperPlayerBattleStatistics.quantityBattlesWin, 1);
    EXPECT_EQ(services->records.Load(battle.Login(kAttacker)).wrapperPlayerBattleStatistics.quantityBattlesWin, 0);
  } else {
    // The others play on, and he may watch them.
    battle.Run(2);
    EXPECT_FALSE(battle.Server().ExitCode());
    battle.Server();
    EXPECT_TRUE(NetworkServer::Current().IsStarted());
    EXPECT_FALSE(BattleWinner::Instance->ThereIsWinner());
    std::vector<std::string> panels(battle.Phones(), "");
    panels[kAttacker] = "L";
    EXPECT_EQ(EndPanels(battle), panels);
    for (size_t seat = 0; seat < battle.Phones(); ++seat) {
      battle.Phone(seat);
      EXPECT_TRUE(NetworkClient::Current().IsStarted()) << seat;
    }
  }

  // From his phone he also forges calls to the friends service, and messages to a rival who is no friend of his.
  battle.Phone(kAttacker);
  FriendsService& friends = FriendsService::Current();
  const std::string rival = battle.Login(0);
  const std::string party = ToJson(MessageBattleForPartyFound{"far.test", 7800});
  const std::vector<Task<>> forged = {
      friends.Message(rival, {static_cast<uint8_t>(MessageType::BattleForPartyFound), party}),
      friends.Message(rival, {static_cast<uint8_t>(MessageType::StartSearchMatch2vs2), std::string(5000, 'x')}),
      friends.Message(battle.Login(kAttacker), {1, ""}),
      friends.DeleteIncomingRequest(std::string(300, '\'')),
      friends.SetPresence(Availability::Online, {std::string(500, '<')}),
  };
  const Task<Relationship> unnamed = friends.AddFriendByName("<b>" + std::string(200, '#'));
  battle.RunUntil([&] { return unnamed.Done() && std::ranges::all_of(forged, &Task<>::Done); }, 5);
  EXPECT_THROW(unnamed.Result(), ServiceError);
  for (const Task<>& call : forged) EXPECT_ANY_THROW(call.Result());
  const Relationships untouched = battle.Shared<TestServices>()->friends.ListsOf(rival);
  EXPECT_TRUE(untouched.friends.empty() && untouched.incoming.empty() && untouched.blocks.empty());

  fmt::print("{} calls sent in {} frames, of {} kinds:\n", attacker.calls, attacker.frame, attacker.Sent().size());
  for (const auto& [kind, count] : attacker.Sent()) fmt::print("  {}: {}\n", kind.Name(), count);
}

}  // namespace
}  // namespace varnokast
