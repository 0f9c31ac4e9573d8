/*
 * Checks the route planner and the grid directly, with no runtime. Random ground is compared with
 * a plain flood or with a simple rule for slides, and small hand-made grounds have ends that can
 * be worked out on paper. Node (x, z) covers the unit square from that corner, so its middle lies
 * at + 0.5. The random generators get fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <queue>

#include "platform/base/random.h"
#include "platform/navigation/graph/grid_graph.h"
#include "platform/navigation/search/route_planner.h"

namespace varnokast {
namespace {

Route PlanRoute(const GridGraph& graph, Vec2 start, std::vector<Vec2> targets) {
  Route route;
  RoutePlanner(graph).Plan(start, targets, route);
  return route;
}

// Leaves a ring one node thick. The fence must be at least three nodes wide each way to have an
// inside: {6, 11, 8, 13} encloses the single node (7, 12).
void BuildPen(GridGraph& graph, NodeRect fence) {
  graph.SetWalkable(fence, false);
  graph.SetWalkable({fence.xMin + 1, fence.zMin + 1, fence.xMax - 1, fence.zMax - 1}, true);
}

/// The exact cost to every node in straight and diagonal steps, found the slow way.
std::vector<float> FloodCosts(const GridGraph& graph, Vec2i start) {
  std::vector<float> costs(graph.Width() * graph.Depth(), kInfinity);
  // The queue hands out its largest entry first, so costs are stored negated to get the cheapest.
  std::priority_queue<std::tuple<float, int, int>> open;
  for (open.emplace(0, start.x, start.y); !open.empty();) {
    const auto [negatedCost, x, z] = open.top();
    open.pop();
    // A node can be queued from several neighbours. The first entry taken out is the cheapest, and
    // later ones are dropped here.
    if (costs[z * graph.Width() + x] != kInfinity) continue;
    costs[z * graph.Width() + x] = -negatedCost;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dz = -1; dz <= 1; ++dz) {
        // A diagonal step needs both nodes beside it free, so corners are not cut. The test also
        // stops at the edge of the grid, which keeps the index above in range.
        if (graph.IsWalkable(x + dx, z + dz) && graph.IsWalkable(x + dx, z) && graph.IsWalkable(x, z + dz)) {
          open.emplace(negatedCost - Length(Vec2(dx, dz)), x + dx, z + dz);
        }
      }
    }
  }
  return costs;
}

TEST(Route, AgreesWithAFloodOnRandomGround) {
  Random random(7);
  for (const float blockedShare : {0.05f, 0.2f, 0.33f, 0.42f}) {
    GridGraph graph(131, 70);
    for (int node = 0; node < 131 * 70; ++node)
      graph.SetWalkable(node % 131, node / 131, random.Value() > blockedShare);
    // Clears the ground around node (63, 33), where both the flood and the planner start, whatever
    // the random walls did.
    graph.SetWalkable({60, 30, 66, 36}, true);
    const std::vector<float> costs = FloodCosts(graph, {63, 33});
    RoutePlanner planner(graph);
    Route route;

    for (int trial = 0; trial < 150; ++trial) {
      const Vec2i node(random.Range(0, 131), random.Range(0, 70));
      const Vec2 goal = Vec2(node) + 0.5f;
      planner.Plan({63.5f, 33.5f}, {&goal, 1}, route);

      ASSERT_GE(route.points.size(), 2u);
      const float cost = costs[node.y * 131 + node.x];
      if (cost != kInfinity) {
        EXPECT_EQ(route.state, PathState::Complete);
        EXPECT_EQ(route.points.back(), goal);
        // The flood moves in eight directions only, so a route may be shorter than its cost but at
        // most 15% longer. The 0.01 matters when the goal is the start and the cost is 0.
        EXPECT_LE(route.length, cost * 1.15f + 0.01f);
      } else if (graph.IsWalkable(goal)) {
        // Only a free node that the flood missed is surely cut off. For a blocked goal the state
        // is left open, since reaching its edge can count as complete.
        EXPECT_EQ(route.state, PathState::Partial);
      }
      for (size_t leg = 1; leg < route.points.size(); ++leg) {
        const Vec2 from = route.points[leg - 1];
        const Vec2 to = route.points[leg];
        for (float along = 0; along < Distance(from, to); along += 0.1f) {
          ASSERT_TRUE(graph.IsWalkable(MoveTowards(from, to, along)));
        }
      }
    }
  }
}

TEST(Route, AnUnwalkableGoalIsApproachedFromTheNearSide) {
  GridGraph graph(40, 40);
  graph.SetWalkable({20, 20, 21, 21}, false);
  for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    const Route route = PlanRoute(graph, Vec2(21) + side * 10.0f, {{21, 21}});
    EXPECT_EQ(route.state, PathState::Complete);
    // The block spans 20 to 22 around its middle at 21, so a stop at 1.3 from there is 0.3 off its
    // side.
    EXPECT_LT(Distance(route.points.back(), Vec2(21) + side * 1.3f), 0.35f);
  }
}

TEST(Route, ACutOffGoalEndsAtTheFenceWithoutASearch) {
  GridGraph graph(160, 160);
  BuildPen(graph, {100, 100, 110, 110});
  RoutePlanner planner(graph);
  Route route;
  const Vec2 goal(102, 105);
  planner.Plan({5, 105}, {&goal, 1}, route);
  EXPECT_EQ(route.state, PathState::Partial);
  EXPECT_EQ(route.target, -1);
  EXPECT_LT(Distance(route.points.back(), Vec2(99.7f, 105)), 0.35f);
  // Searching the 95 nodes up to the fence would cost far more, so the planner must know
  // beforehand that the goal is cut off.
  EXPECT_LT(planner.Effort(), 20u);
}

TEST(Route, TheTargetNearestOnFootWins) {
  GridGraph graph(60, 60);
  graph.SetWalkable({12, 0, 12, 40}, false);
  BuildPen(graph, {6, 11, 8, 13});
  // The first target is nearest but fenced in, and the second is 4 away but behind a wall that
  // ends at z = 41. The last wins over the third, 20 away, with the root of 8 * 8 + 8 * 8, or
  // 11.31.
  const Route route = PlanRoute(graph, {10, 10}, {{7.5f, 12.5f}, {14, 10}, {10, 30}, {2, 2}});
  EXPECT_EQ(route.target, 3);
  EXPECT_NEAR(route.length, 11.31f, 0.01f);
}

TEST(Route, SurvivesHopelessRequests) {
  GridGraph graph(20, 20);
  EXPECT_EQ(PlanRoute(graph, {5, 5}, {}).state, PathState::Failed);
  // Wild coordinates are brought onto the grid: the end lies 0.3 inside the corner at x = 0, z =
  // 20.
  EXPECT_EQ(PlanRoute(graph, {-1e30f, 5}, {{std::nanf(""), kInfinity}}).points.back(), Vec2(0.3f, 19.7f));
  graph.SetWalkable({-5, -5, 100, 100}, false);
  EXPECT_EQ(PlanRoute(graph, {5, 5}, {{9, 9}}).state, PathState::Failed);
}

TEST(GridGraph, NearestNodeHonoursTagsWalkabilityAndDistance) {
  GridGraph graph(40, 40);
  graph.SetTag(12, 10, 1);
  graph.SetTag(10, 16, 1);
  graph.SetTag(30, 30, 1);
  graph.SetWalkable(12, 10, false);
  EXPECT_EQ(graph.NearestNode({10.2f, 0, 10.2f})->position, Vec3(10.5f, 0, 10.5f));
  // The mask has a bit for each tag, so 2 selects tag 1. Node (12, 10) is closer but blocked.
  EXPECT_EQ(graph.NearestNode({10.2f, 0, 10.2f}, {.tagMask = 2})->position, Vec3(10.5f, 0, 16.5f));
  // The tagged node at (10.5, 16.5) is about 6.3 away, beyond the limit of 5.
  EXPECT_FALSE(graph.NearestNode({10.2f, 0, 10.2f}, {.tagMask = 2, .maxDistance = 5}));
}

TEST(GridGraph, AShortSlideEndsWhereAStepAndTheWallClearanceTakeIt) {
  // A slide shorter than one stride goes to the end if that is walkable, kept clear of the walls, and stays otherwise.
  Random random(11);
  GridGraph graph(24, 16);
  for (int round = 0; round < 40; ++round) {
    // Walls come and go in every round, so that what the graph knows of each node's neighbours must follow them.
    for (int change = 0; change < 30; ++change)
      graph.SetWalkable(random.Range(0, 24), random.Range(0, 16), random.Value() > 0.3f);
    for (int trial = 0; trial < 200; ++trial) {
      const Vec2 from(random.Value() * 24, random.Value() * 16);
      if (!graph.IsWalkable(from)) continue;
      // Each part of the offset lies within 0.17, so a slide is at most about 0.24 long.
      const Vec2 offset = (Vec2(random.Value(), random.Value()) * 2.0f - 1.0f) * 0.17f;
      const Vec2 to = from + offset;
      const Vec2 expected = graph.IsWalkable(to) ? graph.KeepClear(to) : from;
      ASSERT_EQ(graph.Slide(from, offset), expected) << "from " << from.x << ", " << from.y;
    }
  }
  // Along the edge of the grid the outside counts as a wall.
  graph.SetWalkable({0, 7, 1, 9}, true);
  EXPECT_EQ(graph.Slide({0.35f, 8.5f}, {-0.1f, 0}), Vec2(GridGraph::kWallClearance, 8.5f));
}

}  // namespace
}  // namespace varnokast
