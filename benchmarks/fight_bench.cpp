#include <benchmark/benchmark.h>

#include <numeric>

#include "game/world/camera/camera_movement.h"
#include "game/world/map/so_nature_map_data.h"
#include "support/armies.h"
#include "support/pictures.h"
#include "support/simulated_network.h"

namespace varnokast {
namespace {

/// Four players on the open arena, each with an army of six melee units to four ranged ones that comes from beside its
/// town centre. Their health is raised so that all of them live through the fight.
struct Fight {
  static constexpr Vec2 kMiddle{80, 80};
  static constexpr const char* kArena = "world/maps/arena";

  TestBattle battle;
  std::vector<Ref<Unit>> units;

  Fight(int unitsEach, bool graphics)
      : battle({.mode = BattleMode::BattleCustom, .empires = {0, 1, 0, 1}, .map = kArena, .graphics = graphics}) {
    battle.Run(1);
    battle.Server();
    const SONatureMapData& map = Content::Current().Load<SONatureMapData>(kArena);
    const std::array melee{"swordsman", "spearman"}, ranged{"archer", "skirmisher"};
    for (uint8_t seat = 0; seat < 4; ++seat) {
      const Vec2 town = map.listPositionsTownCenters.at(seat);
      const Vec2 forward = Normalized(kMiddle - town), across(-forward.y, forward.x);
      for (int index = 0; index < unitsEach; ++index) {
        // Ten abreast, the ranged ones behind.
        const bool close = index < unitsEach * 6 / 10;
        const Vec2 place = town + forward * (22.0f - 1.4f * static_cast<float>(index / 10)) +
                           across * 1.4f * static_cast<float>(index % 10 - 5);
        const Ref<Unit> unit = SpawnUnit(close ? melee[index % 2] : ranged[index % 2], seat, place);
        HealthPointsComponent& health = unit->RefHealthPointsComponent();
        health.SetHealthPointsMax(30000);
        health.SetHealthPoints(30000);
        units.push_back(unit);
      }
    }
    battle.Run(1);
    for (const Ref<Unit>& unit : units) unit->RpcSetPositionToMoveAttacking(kMiddle);
  }

  size_t Alive() const {
    return static_cast<size_t>(std::ranges::count_if(units, [](const Ref<Unit>& unit) { return bool(unit); }));
  }
  /// Of those alive, the ones that have been hit. Only the front ranks reach the enemy in the crush at the middle.
  size_t Hurt() const {
    return static_cast<size_t>(std::ranges::count_if(units, [](const Ref<Unit>& unit) {
      return unit && HealthOf(unit) < unit->RefHealthPointsComponent().HealthPointsMax();
    }));
  }
};

struct ServerFigures {
  double cpuMsPerSecond = 0;
  double frameP99Ms = 0;
  double worstKibPerSecond = 0;
  size_t alive = 0;
  size_t hurt = 0;
};

/// The server's processor time, frame by frame, and the bytes that each phone's link carries, second by second.
ServerFigures FightOnTheServer(int unitsEach, int seconds) {
  Fight fight(unitsEach, false);
  TestBattle& battle = fight.battle;
  const Runtime& server = battle.Server();
  std::vector<double> frames;
  battle.onStepped = [&](const Runtime& runtime, double processor, double) {
    if (&runtime == &server) frames.push_back(processor);
  };
  SimulatedNetwork& network = battle.Shared<SimulatedNetwork>();
  ServerFigures figures;
  for (int second = 0; second < seconds; ++second) {
    std::vector<size_t> before;
    for (size_t phone = 0; phone < battle.Phones(); ++phone) before.push_back(network.LineAt(phone).bytesToClient);
    battle.Run(1);
    for (size_t phone = 0; phone < battle.Phones(); ++phone) {
      const double kib = static_cast<double>(network.LineAt(phone).bytesToClient - before[phone]) / 1024;
      figures.worstKibPerSecond = std::max(figures.worstKibPerSecond, kib);
    }
  }
  battle.onStepped = nullptr;
  battle.Server();
  figures.alive = fight.Alive();
  figures.hurt = fight.Hurt();
  figures.cpuMsPerSecond = 1000 * std::accumulate(frames.begin(), frames.end(), 0.0) / seconds;
  std::ranges::sort(frames);
  figures.frameP99Ms = 1000 * frames.at(frames.size() * 99 / 100);
  return figures;
}

void ServerInTheFight(benchmark::State& state) {
  ServerFigures figures;
  for (auto _ : state) figures = FightOnTheServer(100, 60);
  if (figures.alive != 400) return state.SkipWithError(fmt::format("only {} of 400 lived", figures.alive).c_str());
  if (figures.hurt < 40) return state.SkipWithError(fmt::format("only {} of 400 fought", figures.hurt).c_str());
  state.counters["fight_cpu_ms_per_s"] = figures.cpuMsPerSecond;
  state.counters["fight_frame_p99_ms"] = figures.frameP99Ms;
  state.counters["fight_kib_per_s"] = figures.worstKibPerSecond;
}
BENCHMARK(ServerInTheFight)->Name("fight_cpu_ms_per_s,fight_frame_p99_ms,fight_kib_per_s")->Iterations(1);

/// The same fight with a quarter of the units.
void GrowthOfTheFight(benchmark::State& state) {
  double small = 0, large = 0;
  for (auto _ : state) {
    small = FightOnTheServer(25, 60).cpuMsPerSecond;
    large = FightOnTheServer(100, 60).cpuMsPerSecond;
  }
  state.counters["fight_growth"] = large / small;
}
BENCHMARK(GrowthOfTheFight)->Name("fight_growth")->Iterations(1);

/// The first phone draws the joined fight at the middle, every frame read back. Its processor time is that of its
/// own thread: the rasteriser's threads are left out, but what the driver does on the game's thread is in.
void PhoneWatchingTheFight(benchmark::State& state) {
  Fight fight(100, true);
  TestBattle& battle = fight.battle;
  battle.Run(25);
  battle.Phone(0);
  CameraMovement::Instance->SetCameraPositionInmediatly(FromXZ(Fight::kMiddle));
  Screenshot(battle, "fight");
  const Runtime& phone = battle.Phone(0);
  double processor = 0, wall = 0;
  battle.onStepped = [&](const Runtime& runtime, double spent, double passed) {
    if (&runtime != &phone) return;
    processor += spent;
    wall += passed;
  };
  int pictures = 0;
  for (auto _ : state) {
    Screenshot(battle);
    ++pictures;
  }
  battle.onStepped = nullptr;
  state.counters["client_cpu_ms"] = 1000 * processor / pictures;
  state.counters["client_fps"] = pictures / wall;
  state.counters["client_draw_calls"] = Graphics::Find()->DrawCalls();
}
BENCHMARK(PhoneWatchingTheFight)->Name("client_cpu_ms,client_fps,client_draw_calls")->Iterations(90);

}  // namespace
}  // namespace varnokast
