#include <benchmark/benchmark.h>

#include "game/battle_setup/empires/so_empire.h"
#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/construction/template_base_to_building.h"
#include "game/buildings/economy/player_population.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/economy/resource_amounts.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/catalogue/so_multiplier_damage.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/heroes/i_unit_behaviour_hero.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/resurrection/skull_heads.h"
#include "game/units/villagers/unit_villager.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/net/network_object.h"
#include "support/armies.h"

namespace varnokast {
namespace {

// Fights between the two empires' armies on the real rules, on a dedicated server. Each is seeded: the server's
// generator, which decides every miss, and the jitter of the ranks.

constexpr Vec2 kMiddle{80, 80};

/// With VARNOKAST_BALANCE_LOG set, each fight, cast and half minute of the opening is told on the error output.
bool Verbose() { return std::getenv("VARNOKAST_BALANCE_LOG") != nullptr; }

const char* EmpireOf(uint8_t seat) { return seat == 0 ? "revazaroriv" : "zovezivuzir"; }

const SOUnitCreateCost& UnitCost(const std::string& kind, uint8_t seat) {
  return Content::Current().Load<SOUnitCreateCost>(fmt::format("empires/{}/units/{}/cost", EmpireOf(seat), kind));
}

int Price(const ResourceAmounts& price) { return price.wood + price.gold + price.food; }
int Price(const std::string& kind, uint8_t seat) { return Price(PriceOf(UnitCost(kind, seat))); }

/// A kind of soldier that the shipped content fields, and the seats whose empire trains it.
struct Kind {
  std::string name;
  std::vector<uint8_t> seats;
  bool machine = false;  ///< its counters are for breaking buildings, not for fighting soldiers
};

/// A generation that hits harder what stands inside buildings.
bool BreaksBuildings(const SOUnitBattle& generation) {
  return std::ranges::any_of(generation.arraySoMultiplierDamage, [](const Ref<SOMultiplierDamage>& table) {
    return std::ranges::any_of(table->arrayMultiplierDamages, [](const MultiplierDamage& row) {
      return row.multiplierDamage > 0 && row.soUnitTypeEnemy->unitBehaviourType == UnitBehaviourType::InsideBuilding;
    });
  });
}

/// Every kind that either empire trains to fight, from its own files: neither villagers nor heroes. So a kind that is
/// added to the content is measured with the others.
std::vector<Kind> SoldierKinds() {
  std::vector<Kind> kinds;
  for (uint8_t seat = 0; seat < 2; ++seat) {
    for (const Ref<SOUnitCreateCost>& cost :
         Content::Current().Load<SOEmpire>(fmt::format("empires/{}/empire", EmpireOf(seat))).arraySOUnitCreateCost) {
      const SOUnitBattle& first = *cost->prefabUnit->arraySoUnitBattlePerGeneration.front();
      if (first.unitBehaviourType != UnitBehaviourType::Attacker) continue;
      // A cost is empires/EMPIRE/units/KIND/cost.
      const std::string& id = cost->ContentId();
      const size_t end = id.rfind('/');
      const std::string name = id.substr(id.rfind('/', end - 1) + 1, end - id.rfind('/', end - 1) - 1);
      const auto known = std::ranges::find(kinds, name, &Kind::name);
      if (known != kinds.end()) {
        known->seats.push_back(seat);
      } else {
        kinds.push_back({name, {seat}, BreaksBuildings(first)});
      }
    }
  }
  return kinds;
}

/// How many of each kind make two armies whose prices differ least, each near the budget.
std::pair<int, int> EqualCost(const std::string& first, const std::string& second, int budget, uint8_t firstSeat = 0,
                              uint8_t secondSeat = 0) {
  const int one = Price(first, firstSeat);
  const int other = Price(second, secondSeat);
  std::pair<int, int> best{1, 1};
  double worst = 1e9;
  for (int count = 1; count * one <= 2 * budget; ++count) {
    const int matched = std::max(1, static_cast<int>(std::lround(static_cast<double>(count * one) / other)));
    const double gap = std::abs(count * one - matched * other) / static_cast<double>(count * one) +
                       std::abs(count * one - budget) / (4.0 * budget);
    if (gap < worst) worst = gap, best = {count, matched};
  }
  return best;
}

void Remove(const Ref<Unit>& unit) {
  if (unit) unit->GetComponent<NetworkObject>()->Despawn();
}

bool Stands(const Ref<Unit>& unit) { return unit && HealthOf(unit) > 0; }

/// A custom battle of both empires with the server current. Seat 0 is Revazaroriv, seat 1 Zovezivuzir.
class Field {
 public:
  TestBattle battle{{.mode = BattleMode::BattleCustom, .empires = {0, 1}}};

  Field() {
    battle.Run(1);
    battle.Server();
  }

  /// Lines both armies up facing each other, the first on the west side for an even seed, orders them at each other
  /// as a player would, and steps until one is gone or the time runs out. Gives the seat that stands, or -1 for a draw.
  int Fight(const std::array<std::vector<std::string>, 2>& armies, uint64_t seed, float seconds = 120) {
    battle.Server();
    Rng().Seed(seed);
    Random jitter(seed);
    sides = seed % 2 == 0 ? std::array{-1.0f, 1.0f} : std::array{1.0f, -1.0f};
    std::array<std::vector<Ref<Unit>>, 2> units;
    for (uint8_t seat = 0; seat < 2; ++seat) {
      const float side = sides[seat];
      const int rows = std::max(1, static_cast<int>(std::ceil(std::sqrt(armies[seat].size() * 2.0))));
      for (size_t index = 0; index < armies[seat].size(); ++index) {
        const Vec2 rank(side * (10 + 2.4f * static_cast<float>(index / rows)),
                        2.4f * (static_cast<float>(index % rows) - static_cast<float>(rows - 1) / 2));
        units[seat].push_back(SpawnUnit(armies[seat][index], seat, kMiddle + rank + 0.3f * jitter.InsideUnitCircle()));
      }
    }
    battle.Run(0.5f);
    for (uint8_t seat = 0; seat < 2; ++seat) {
      for (const Ref<Unit>& unit : units[seat]) {
        if (unit) unit->RpcSetPositionToMoveAttacking(Front(seat));
      }
    }

    int winner = -1;
    for (float spent = 0; spent < seconds; spent += 0.5f) {
      battle.Run(0.5f);
      for (uint8_t seat = 0; seat < 2; ++seat) {
        // What a hero raises fights on too.
        units[seat] = Army(seat);
        for (const Ref<Unit>& unit : units[seat]) {
          if (unit->SoUnitBattle().unitBehaviourType == UnitBehaviourType::Hero) {
            PlayHero(unit, units[seat], seat);
          } else if (BehaviourOf(unit) == UnitBehaviours::Idle || BehaviourOf(unit) == UnitBehaviours::Defend) {
            unit->RpcSetPositionToMoveAttacking(Front(seat));
          }
        }
      }
      if (units[0].empty() || units[1].empty()) {
        winner = units[0].empty() ? (units[1].empty() ? -1 : 1) : 0;
        if (Verbose())
          fmt::print(stderr, "fight {} {} vs {} after {}s: {} {} left\n", seed, armies[0].front(), armies[1].front(),
                     spent, units[0].size(), units[1].size());
        break;
      }
    }
    for (uint8_t seat = 0; seat < 2; ++seat) std::ranges::for_each(Army(seat), Remove);
    for (const Ref<MechanicEmpireZovezivuzirSkullHeadToResurrect>& skull :
         FindAllByType<MechanicEmpireZovezivuzirSkullHeadToResurrect>()) {
      skull->GetComponent<NetworkObject>()->Despawn();
    }
    battle.Run(4);
    return winner;
  }

 private:
  /// The seat's soldiers that stand on the field, away from the town centres and their villagers.
  std::vector<Ref<Unit>> Army(uint8_t seat) const {
    std::vector<Ref<Unit>> army =
        DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(battle.Login(seat));
    std::erase_if(army, [](const Ref<Unit>& unit) {
      return !Stands(unit) || unit->SoUnitBattle().unitBehaviourType == UnitBehaviourType::Worker ||
             Distance(XZ(unit->Position()), kMiddle) > 40;
    });
    return army;
  }

  /// Where the other army stood.
  Vec2 Front(uint8_t seat) const { return kMiddle + Vec2(-14 * sides[seat], 0); }

  /// Casts the ability where it helps its own side as soon as it is ready, and then sends the hero back in.
  void PlayHero(const Ref<Unit>& hero, const std::vector<Ref<Unit>>& own, uint8_t seat) const {
    auto& behaviour = dynamic_cast<IUnitBehaviourHero&>(hero->RefUnitBehaviour());
    if (BehaviourOf(hero) == UnitBehaviours::Defend) hero->RpcSetPositionToMoveAttacking(Front(seat));
    if (behaviour.GetTimeNormalizedReloadSpecialAttack() > 0 || BehaviourOf(hero) == UnitBehaviours::SpecialAttack)
      return;
    std::optional<Vec2> aim;
    if (seat == 0) {
      // Heals: where the most of its own are hurt.
      int wounded = 0;
      for (const Ref<Unit>& ally : own) {
        if (ally == hero || HealthOf(ally) > ally->RefHealthPointsComponent().HealthPointsMax() * 3 / 4) continue;
        int near = 0;
        for (const Ref<Unit>& other : own) near += DistanceXZ(other->Position(), ally->Position()) < 4;
        if (near > wounded) wounded = near, aim = XZ(ally->Position());
      }
      if (wounded < 3) aim.reset();
    } else {
      // Raises: where its own have fallen.
      for (const auto& skull : FindAllByType<MechanicEmpireZovezivuzirSkullHeadToResurrect>()) {
        if (!aim || DistanceXZ(skull->Position(), hero->Position()) < Distance(*aim, XZ(hero->Position())))
          aim = XZ(skull->Position());
      }
    }
    if (aim && Verbose()) fmt::print(stderr, "hero {} casts\n", seat);
    if (aim) behaviour.ExecuteSpecialAttackAtPosition(FromXZ(*aim));
  }

  std::array<float, 2> sides{-1, 1};
};

struct Counter {
  const char* winner;
  const char* loser;
};

/// The counters that the roster is built on, each fought at equal cost, as often from either empire.
void BalanceCounters(benchmark::State& state) {
  constexpr std::array kCounters{Counter{"spearman", "melee_cavalry"}, Counter{"melee_cavalry", "archer"},
                                 Counter{"archer", "swordsman"}, Counter{"swordsman", "spearman"},
                                 Counter{"skirmisher", "archer"}};
  // Small, middling and large armies, each fought 8 times.
  constexpr std::array kBudgets{350, 700, 1400};
  constexpr int kFights = 24;
  for (auto _ : state) {
    Field field;
    double weakest = 100;
    int fought = 0;
    for (const Counter& counter : kCounters) {
      int won = 0;
      for (int fight = 0; fight < kFights; ++fight) {
        const auto [winners, losers] = EqualCost(counter.winner, counter.loser, kBudgets[fight / 4 % 3]);
        const uint8_t seat = fight / 2 % 2;
        std::array<std::vector<std::string>, 2> armies;
        armies[seat].assign(winners, counter.winner);
        armies[1 - seat].assign(losers, counter.loser);
        won += field.Fight(armies, 1000 + fight) == seat;
      }
      fought += kFights;
      const double percent = 100.0 * won / kFights;
      state.counters[fmt::format("balance_{}_beat_{}_pct", counter.winner, counter.loser)] = percent;
      weakest = std::min(weakest, percent);
    }
    state.counters["balance_weakest_counter_pct"] = weakest;
    state.counters["balance_counter_fights"] = fought;
  }
}
BENCHMARK(BalanceCounters)->Name("balance_weakest_counter_pct")->Iterations(1)->UseRealTime();

/// Mixed armies of the same soldiers with each empire's hero, side by side on either flank in turn.
void BalanceEmpires(benchmark::State& state) {
  constexpr int kFights = 60;
  const std::vector<std::string> army{
      "hero",       "swordsman",  "swordsman",     "swordsman",     "swordsman",      "spearman",      "spearman",
      "spearman",   "spearman",   "archer",        "archer",        "archer",         "archer",        "skirmisher",
      "skirmisher", "skirmisher", "melee_cavalry", "melee_cavalry", "ranged_cavalry", "ranged_cavalry"};
  for (auto _ : state) {
    Field field;
    std::array<int, 2> wins{};
    for (int fight = 0; fight < kFights; ++fight) {
      const int winner = field.Fight({army, army}, 2000 + fight, 180);
      if (winner >= 0) ++wins[winner];
    }
    state.counters["balance_empire_win_pct"] = 100.0 * std::min(wins[0], wins[1]) / kFights;
    state.counters["balance_revazaroriv_win_pct"] = 100.0 * wins[0] / kFights;
    state.counters["balance_zovezivuzir_win_pct"] = 100.0 * wins[1] / kFights;
    state.counters["balance_empire_fights"] = kFights;
  }
}
BENCHMARK(BalanceEmpires)->Name("balance_empire_win_pct")->Iterations(1)->UseRealTime();

/// How long soldiers of each kind, at equal cost, take to bring down a barracks of the other empire, which does not
/// shoot back. A kind of both empires attacks from the first seat.
void BalanceSiege(benchmark::State& state) {
  constexpr float kLimit = 240;
  for (auto _ : state) {
    Field field;
    TestBattle& battle = field.battle;
    double machines = 0;
    double others = kLimit;
    for (const Kind& kind : SoldierKinds()) {
      battle.Server();
      Rng().Seed(3000);
      const uint8_t seat = kind.seats.front();
      const uint8_t enemy = 1 - seat;
      const float side = seat == 0 ? 1 : -1;
      const int count = std::max(1, static_cast<int>(std::lround(700.0 / Price(kind.name, seat))));
      Building& target = Building::Create(Content::Current().Load<SOBuildingCreateCost>(
                                              fmt::format("empires/{}/buildings/barracks/cost", EmpireOf(enemy))),
                                          FromXZ(kMiddle + Vec2(14 * side, 0)), TestBattle::Player(enemy));
      target.SetFullBuilded();
      target.Spawn(TestBattle::Player(enemy).RefNetworkConnection);
      const Ref<Building> building = target;
      std::vector<Ref<Unit>> attackers;
      for (int index = 0; index < count; ++index) {
        attackers.push_back(
            SpawnUnit(kind.name, seat, kMiddle + Vec2(side * (-6 - 2.4f * (index / 4)), 2.4f * (index % 4) - 3.6f)));
      }
      battle.Run(0.5f);
      for (const Ref<Unit>& unit : attackers) {
        if (unit) unit->RpcSetPositionToAttackBuildings(XZ(building->Position()), {building->BuildingBattleId()});
      }
      float spent = 0;
      while (spent < kLimit && building && building->RefHealthPointsComponent().HealthPoints() > 0) {
        battle.Run(0.5f);
        spent += 0.5f;
      }
      state.counters[fmt::format("balance_{}_building_s", kind.name)] = spent;
      if (kind.machine) {
        machines = std::max<double>(machines, spent);
      } else {
        others = std::min<double>(others, spent);
      }
      std::ranges::for_each(attackers, Remove);
      if (building) building->GetComponent<NetworkObject>()->Despawn();
      battle.Run(4);
    }
    // Above zero when the slowest engine still beats every other kind.
    state.counters["balance_siege_lead_pct"] = machines > 0 ? 100.0 * (others / machines - 1) : 0;
  }
}
BENCHMARK(BalanceSiege)->Name("balance_siege_lead_pct")->Iterations(1)->UseRealTime();

/// Each kind of soldier against each other at equal cost, from each empire that trains it, on either flank in turn.
/// Gives each kind the share of its fights that it won: a kind that wins nearly all, or nearly none, is out of line,
/// whichever counters it was meant for. The engines are left to the siege.
void BalanceMatchups(benchmark::State& state) {
  constexpr int kBudget = 700;
  for (auto _ : state) {
    Field field;
    std::vector<Kind> kinds = SoldierKinds();
    std::erase_if(kinds, &Kind::machine);
    std::map<std::string, std::pair<int, int>> record;  // won, fought
    uint64_t seed = 4000;
    for (size_t one = 0; one < kinds.size(); ++one) {
      for (size_t other = one + 1; other < kinds.size(); ++other) {
        for (const uint8_t seat : kinds[one].seats) {
          const uint8_t enemy = 1 - seat;
          if (std::ranges::find(kinds[other].seats, enemy) == kinds[other].seats.end()) continue;
          const auto [mine, theirs] = EqualCost(kinds[one].name, kinds[other].name, kBudget, seat, enemy);
          for (int flank = 0; flank < 2; ++flank) {
            std::array<std::vector<std::string>, 2> armies;
            armies[seat].assign(mine, kinds[one].name);
            armies[enemy].assign(theirs, kinds[other].name);
            const int winner = field.Fight(armies, seed++);
            record[kinds[one].name].first += winner == seat;
            record[kinds[other].name].first += winner == enemy;
            ++record[kinds[one].name].second;
            ++record[kinds[other].name].second;
          }
        }
      }
    }
    double lowest = 100;
    double highest = 0;
    int fights = 0;
    for (const auto& [name, result] : record) {
      const double percent = 100.0 * result.first / std::max(1, result.second);
      state.counters[fmt::format("balance_{}_matchups_pct", name)] = percent;
      lowest = std::min(lowest, percent);
      highest = std::max(highest, percent);
      fights += result.second;
    }
    state.counters["balance_weakest_kind_pct"] = lowest;
    state.counters["balance_strongest_kind_pct"] = highest;
    state.counters["balance_matchup_fights"] = fights / 2;
  }
}
BENCHMARK(BalanceMatchups)->Name("balance_weakest_kind_pct,balance_strongest_kind_pct")->Iterations(1)->UseRealTime();

/// A player's opening as a script, given from the player's phone: every villager works, on food, wood and gold in
/// turn; the town centre trains villagers while there is food, up to forty; a house goes up before the room runs out;
/// a barracks as soon as there is the wood for it, and more as the villagers grow; each barracks trains soldiers from
/// then on. Measures when the first soldier is out and when the population is full.
class Opening {
 public:
  explicit Opening(TestBattle& battle) : battle(battle) {}

  std::optional<double> firstSoldier;
  std::optional<double> fullPopulation;

  void Play(double seconds) {
    battle.Phone(0);
    const double began = battle.Now();
    while (battle.Now() - began < seconds && !fullPopulation) {
      battle.Run(1);
      battle.Phone(0);
      Turn(battle.Now() - began);
    }
  }

 private:
  static constexpr int kVillagers = 40;

  template <class T>
  static const T& Own(const std::string& id) {
    return Content::Current().Load<T>("empires/revazaroriv/" + id);
  }
  static uint8_t UnitId(const std::string& kind) { return Own<SOUnitCreateCost>("units/" + kind + "/cost").Id; }
  static uint8_t BuildingId(const std::string& kind) {
    return Own<SOBuildingCreateCost>("buildings/" + kind + "/cost").Id;
  }
  static ResourceAmounts BuildingPrice(const std::string& kind) {
    return PriceOf(Own<SOBuildingCreateCost>("buildings/" + kind + "/cost"));
  }
  static bool Affords(ResourceAmounts stocks, ResourceAmounts price) {
    return stocks.wood >= price.wood && stocks.gold >= price.gold && stocks.food >= price.food;
  }
  static ResourceAmounts Less(ResourceAmounts stocks, ResourceAmounts price) {
    return {Wrap<int16_t>(stocks.wood - price.wood), Wrap<int16_t>(stocks.gold - price.gold),
            Wrap<int16_t>(stocks.food - price.food)};
  }

  std::vector<Ref<Building>> Buildings(const std::string& kind, bool finished) const {
    std::vector<Ref<Building>> found =
        DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(battle.Login(0));
    std::erase_if(found, [&](const Ref<Building>& building) {
      return building->BuildingCreateCostId() != BuildingId(kind) ||
             (finished && !building->ConstructionBuildingFinished());
    });
    return found;
  }

  /// Sites and buildings of the kind, finished or not.
  size_t Started(const std::string& kind) const {
    size_t count = Buildings(kind, false).size();
    for (const Ref<TemplateBaseToBuilding>& site : FindAllByType<TemplateBaseToBuilding>())
      count += site->PlayerIdLogin() == battle.Login(0) && site->BuildingCreateCostId() == BuildingId(kind);
    return count;
  }

  /// The free plots on a grid round the town centre, nearest first.
  std::optional<Vec2i> NextPlot(Vec3 home) {
    for (int ring = 1; ring < 6; ++ring) {
      for (int x = -ring; x <= ring; ++x) {
        for (int z = -ring; z <= ring; ++z) {
          if (std::max(std::abs(x), std::abs(z)) != ring) continue;
          const Vec2i plot(RoundToInt(home.x) + 9 * x, RoundToInt(home.z) + 9 * z);
          if (plot.x < 4 || plot.y < 4 || plot.x > 250 || plot.y > 250 || tried.contains({plot.x, plot.y})) continue;
          return plot;
        }
      }
    }
    return std::nullopt;
  }

  void PlaceSite(const std::string& kind, Vec3 home, std::vector<Ref<Unit>>& idle, std::vector<Ref<Unit>>& workers) {
    const std::optional<Vec2i> plot = NextPlot(home);
    if (!plot) return;
    tried.insert({plot->x, plot->y});
    TestBattle::Player(0).RefBuildingCreation->RpcCreateTemplateBaseToBuilding(
        BuildingId(kind), static_cast<uint8_t>(plot->x), static_cast<uint8_t>(plot->y));
    // The nearest hands build it, the idle first.
    std::vector<Ref<Unit>>& from = idle.size() >= 2 ? idle : workers;
    std::ranges::sort(from, {}, [&](const Ref<Unit>& unit) { return DistanceXZ(unit->Position(), FromXZ(*plot)); });
    for (size_t index = 0; index < std::min<size_t>(kind == "house" ? 2 : 3, from.size()); ++index) {
      dynamic_cast<UnitVillager&>(*from[index]).RpcSetPositionToBuildBuildingClientSide(*plot);
    }
    from.erase(from.begin(), from.begin() + static_cast<ptrdiff_t>(std::min<size_t>(3, from.size())));
  }

  void Turn(double now) {
    const PlayerObjects& me = TestBattle::Player(0);
    const std::vector<Ref<Building>> centres = Buildings("town_center", true);
    if (centres.empty()) return;
    const Vec3 home = centres.front()->Position();
    std::vector<Ref<Unit>> idle, workers;
    int soldiers = 0;
    for (const Ref<Unit>& unit :
         DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(battle.Login(0))) {
      if (unit->SoUnitBattle().unitBehaviourType != UnitBehaviourType::Worker) {
        ++soldiers;
      } else {
        (BehaviourOf(unit) == UnitBehaviours::Idle ? idle : workers).push_back(unit);
      }
    }
    if (soldiers > 0 && !firstSoldier) firstSoldier = now;
    const PlayerPopulation& population = *me.RefPlayerPopulation;
    if (population.CurrentPopulationQuantity() >= PlayerPopulation::PopulationQuantityGlobalLimit) {
      fullPopulation = now;
      return;
    }
    ResourceAmounts stocks = me.RefPlayerResources->Stocks();
    if (Verbose() && ++turns % 30 == 0)
      fmt::print(stderr, "{}s: {} idle {} working {} soldiers, population {}/{}, wood {} gold {} food {}\n", now,
                 idle.size(), workers.size(), soldiers, population.CurrentPopulationQuantity(),
                 population.MaxPopulationQuantity(), stocks.wood, stocks.gold, stocks.food);

    const int villagers = static_cast<int>(idle.size() + workers.size());
    const size_t barracks = Started("barracks");
    const size_t wanted = villagers < 12 ? 1 : villagers < 25 ? 2 : 3;
    const int room = population.MaxPopulationQuantity() - population.CurrentPopulationQuantity();
    const bool houseUnderWay = Started("house") > Buildings("house", true).size();
    if (population.MaxPopulationQuantity() < PlayerPopulation::PopulationQuantityGlobalLimit &&
        room <= 3 + 3 * static_cast<int>(barracks) && !houseUnderWay && Affords(stocks, BuildingPrice("house"))) {
      PlaceSite("house", home, idle, workers);
      stocks = Less(stocks, BuildingPrice("house"));
    } else if (barracks < wanted && Affords(stocks, BuildingPrice("barracks"))) {
      PlaceSite("barracks", home, idle, workers);
      stocks = Less(stocks, BuildingPrice("barracks"));
    }

    BuildingQueuesHandle& centre = *centres.front()->RefBuildingQueuesHandle();
    const SOUnitCreateCost& villager = Own<SOUnitCreateCost>("units/villager/cost");
    if (villagers + centre.PendingUnitsOf(villager.Id) < kVillagers && centre.PendingUnitsOf(villager.Id) < 2 &&
        Affords(stocks, PriceOf(villager))) {
      centre.RpcAddUnitCreateCostToQueue(villager.Id);
      stocks = Less(stocks, PriceOf(villager));
    }
    for (const Ref<Building>& building : Buildings("barracks", true)) {
      BuildingQueuesHandle& queue = *building->RefBuildingQueuesHandle();
      if (queue.PendingUnitsOf(UnitId("swordsman")) + queue.PendingUnitsOf(UnitId("spearman")) >= 2) continue;
      for (const char* kind : {"swordsman", "spearman"}) {
        const SOUnitCreateCost& cost = Own<SOUnitCreateCost>(fmt::format("units/{}/cost", kind));
        if (!Affords(stocks, PriceOf(cost))) continue;
        queue.RpcAddUnitCreateCostToQueue(cost.Id);
        stocks = Less(stocks, PriceOf(cost));
        break;
      }
    }

    // Food for villagers and soldiers, wood for buildings and spears, gold for swords: each idle villager goes where
    // the fewest work for their share.
    constexpr std::array<std::pair<NatureResourceType, int>, 3> kShares{
        {{NatureResourceType::Food, 6}, {NatureResourceType::WoodTaiga1, 3}, {NatureResourceType::Gold, 1}}};
    std::map<NatureResourceType, int> working;
    for (const Ref<Unit>& unit : workers) {
      if (const auto job = jobs.find(unit->UnitBattleId()); job != jobs.end()) ++working[job->second];
    }
    for (const Ref<Unit>& unit : idle) {
      const auto [type, share] = *std::ranges::min_element(
          kShares, {}, [&](const auto& pair) { return static_cast<double>(working[pair.first]) / pair.second; });
      const Vec3 resource = GridmapResources::Instance->GetNatureResourceTypeNearToPosition(home, 80, type);
      if (resource == Vec3()) continue;
      dynamic_cast<UnitVillager&>(*unit).RpcSetPositionToMoveToResource(XZ(resource));
      jobs[unit->UnitBattleId()] = type;
      ++working[type];
    }
  }

  TestBattle& battle;
  std::set<std::pair<int, int>> tried;
  std::map<uint16_t, NatureResourceType> jobs;
  int turns = 0;
};

void BalancePacing(benchmark::State& state) {
  for (auto _ : state) {
    TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1}});
    battle.frameSeconds = 0.1f;
    Opening opening(battle);
    opening.Play(20 * 60);
    state.counters["balance_first_soldier_s"] = opening.firstSoldier.value_or(-1);
    state.counters["balance_full_population_s"] = opening.fullPopulation.value_or(-1);
  }
}
BENCHMARK(BalancePacing)->Name("balance_first_soldier_s,balance_full_population_s")->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace varnokast
