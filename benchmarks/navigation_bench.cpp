/*
 * Measures route planning on randomly cluttered grids in two ways. One times single searches
 * between random points of one map and reports the 99th percentile in microseconds. The other
 * orders 100 walkers across a new map in each iteration and reports the mean processor time of the
 * crowd's step in milliseconds.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/base/random.h"
#include "platform/navigation/crowd/crowd.h"
#include "platform/navigation/crowd/walker.h"
#include "platform/navigation/graph/grid_graph.h"
#include "platform/navigation/search/route_planner.h"

namespace varnokast {
namespace {

/// Blocks a third of the ground in scattered cells of 2 m, which is harder to search than the clumps of a real map.
GridGraph ClutteredGround(Random& random) {
  GridGraph graph(160, 160);
  for (int x = 0; x < 160; x += 2) {
    for (int z = 0; z < 160; z += 2) graph.SetWalkable({x, z, x + 1, z + 1}, random.Value() >= 1 / 3.0f);
  }
  return graph;
}

// Clears a square at two opposite corners and draws new maps until both lie in one region, since
// blocked cells could otherwise part them. The random state moves on with each try.
GridGraph GroundWithJoinedCamps(Random& random) {
  while (true) {
    GridGraph graph = ClutteredGround(random);
    graph.SetWalkable({4, 4, 19, 19}, true);
    graph.SetWalkable({140, 140, 155, 155}, true);
    if (graph.Regions().At(4, 4) == graph.Regions().At(140, 140)) return graph;
  }
}

void RandomPaths(benchmark::State& state) {
  Random random(1);
  const GridGraph graph = ClutteredGround(random);
  RoutePlanner planner(graph);
  Route route;
  std::vector<double> microseconds;
  for (auto _ : state) {
    const Vec2 start(random.Range(0.0f, 160.0f), random.Range(0.0f, 160.0f));
    const Vec2 goal(random.Range(0.0f, 160.0f), random.Range(0.0f, 160.0f));
    const auto began = std::chrono::steady_clock::now();
    // Start and goal may be blocked or cut off from each other; such searches count like the
    // others.
    planner.Plan(start, {&goal, 1}, route);
    microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count());
  }
  std::ranges::sort(microseconds);
  state.counters["path_p99_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(RandomPaths)->Name("path_p99_us")->Iterations(5000);

/// Orders 100 units from corner to corner, on a different map each time.
void OrderAcrossTheMap(benchmark::State& state) {
  Random random(2);
  std::clock_t spent = 0;
  for (auto _ : state) {
    const GridGraph graph = GroundWithJoinedCamps(random);
    RoutePlanner planner(graph);
    Crowd crowd(graph, planner);
    std::vector<Walker> walkers(100);
    std::vector<Walker*> members;
    for (int index = 0; index < 100; ++index) {
      // Index 37 has the rank (7.7, 3.3), so it stands at (14.7, 10.3) and is sent to (150.7,
      // 146.3), both inside the cleared corners.
      const Vec2 rank = Vec2(index % 10, index / 10) * 1.1f;
      walkers[index].position = Vec2(7) + rank;
      walkers[index].Order(Vec2(143) + rank);
      members.push_back(&walkers[index]);
    }

    const std::clock_t began = std::clock();
    crowd.Step(members, 0, UINT64_MAX);
    spent += std::clock() - began;
    const auto crossesTheMap = [](const Walker& walker) {
      // The way is 136 along each axis, about 192 in a straight line, so 180 or less cannot be a
      // whole route.
      return walker.RemainingDistance() > 180 && walker.RemainingDistance() < kInfinity;
    };
    if (!std::ranges::all_of(walkers, crossesTheMap)) return state.SkipWithError("a unit has no way across");
  }
  state.counters["order_100_ms"] = 1000.0 * static_cast<double>(spent) / CLOCKS_PER_SEC / state.iterations();
}
BENCHMARK(OrderAcrossTheMap)->Name("order_100_ms")->Iterations(20);

}  // namespace
}  // namespace varnokast
