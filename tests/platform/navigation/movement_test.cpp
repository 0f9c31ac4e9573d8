/*
 * Stages walkers on a 160 by 160 grid and checks that a crowd and its route planner bring them to
 * rest where each scene expects. A scene's stage function fills an Arena with walkers and may set
 * a hook that changes the ground mid-walk; Play then steps the crowd until those with orders have
 * arrived, lets them settle and judges the end positions. The lists of walkers, members and
 * expectations run in parallel, so one index means the same walker in all three, and they grow
 * together in Stand.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "platform/navigation/crowd/crowd.h"
#include "platform/navigation/crowd/walker.h"
#include "platform/navigation/graph/grid_graph.h"
#include "platform/navigation/search/route_planner.h"

namespace varnokast {
namespace {

/// Open ground on which a scene is staged, with what it expects of each walker.
class Arena {
 public:
  GridGraph graph{160, 160};
  // Play calls this once, if the walk is still going on when the clock passes one second.
  std::function<void()> afterOneSecond = [] {};

  Walker& Stand(Vec2 position, int team = 0, float drift = 1.5f) {
    Walker& walker = walkers.emplace_back();
    walker.position = position;
    walker.team = team;
    members.push_back(&walker);
    expectations.push_back({position, drift, false});
    return walker;
  }

  /// The walker must end within `tolerance` of `end`.
  void Send(Vec2 from, Vec2 goal, Vec2 end, float tolerance, int team = 0) {
    // Stand has just recorded the starting point as the expected end, so the last expectation is
    // overwritten here.
    Stand(from, team).Order(goal);
    expectations.back() = {end, tolerance, true};
  }

  // Fills ranks row by row, 1.1 apart: with a width of 7, index 9 falls in column 2 of row 1, at
  // (2.2, 1.1).
  static Vec2 Rank(int index, int width) { return Vec2(index % width, index / width) * 1.1f; }

  void SendInRanks(int count, int width, Vec2 from, Vec2 to, int team = 0) {
    for (int index = 0; index < count; ++index) {
      Send(from + Rank(index, width), to + Rank(index, width), to + Rank(index, width), 1.5f, team);
    }
  }

  void Play(float timeLimit, float frame) {
    float time = 0;
    for (; time < timeLimit && !AllArrived(); time += frame) {
      // True in a single frame, and the hook runs before the step, so that step already meets the
      // changed ground.
      if (time < 1 && time + frame >= 1) afterOneSecond();
      // A failed ASSERT only leaves the function it stands in, so without this wrapper Play would
      // go on after a bad step.
      ASSERT_NO_FATAL_FAILURE(Step(frame));
      // The first 1.5 seconds are exempt because walkers may be created on one spot and need time
      // to part.
      if (time > 1.5f) ASSERT_GT(SmallestGap(), 0.25f) << "bodies pass through each other at " << time << " s";
    }
    EXPECT_TRUE(AllArrived()) << "after " << time << " s";

    for (time = 0; time < 1.5f; time += frame) Step(frame);
    for (time = 0; time < 0.5f; time += frame) {
      Step(frame);
      for (const Walker& walker : walkers) ASSERT_EQ(walker.velocity, Vec2(0)) << "jitters at rest";
    }
    // Bodies may squeeze to 0.25 on the way but must have spread out again once at rest.
    EXPECT_GT(SmallestGap(), 0.57f) << "stacked";
    for (size_t index = 0; index < walkers.size(); ++index) {
      EXPECT_LE(Distance(walkers[index].position, expectations[index].end), expectations[index].tolerance) << index;
    }
  }

 private:
  struct Expectation {
    Vec2 end;
    float tolerance;
    bool ordered;
  };

  void Step(float frame) {
    std::vector<Vec2> before;
    for (const Walker& walker : walkers) before.push_back(walker.position);
    // The limit is set 3000 above what the planner has spent so far, so it moves along with that
    // running total.
    crowd.Step(members, frame, planner.Effort() + 3000);
    for (size_t index = 0; index < walkers.size(); ++index) {
      ASSERT_TRUE(graph.IsWalkable(walkers[index].position));
      // A building may land on a walker, who then has to leave blocked ground. The line is
      // therefore checked only from walkable starts, while the new position must be walkable in
      // every case.
      if (graph.IsWalkable(before[index])) ASSERT_TRUE(graph.IsLineClear(before[index], walkers[index].position, 0));
    }
  }

  bool AllArrived() const {
    for (size_t index = 0; index < walkers.size(); ++index) {
      if (expectations[index].ordered && !walkers[index].HasArrived()) return false;
    }
    return true;
  }

  // Compares squared distances and takes one root at the end. With a single walker there are no
  // pairs, so the result stays infinite and passes every lower bound.
  float SmallestGap() const {
    float gap = kInfinity;
    for (size_t first = 0; first < members.size(); ++first) {
      for (size_t second = 0; second < first; ++second) {
        const float x = members[first]->position.x - members[second]->position.x;
        const float z = members[first]->position.y - members[second]->position.y;
        if (x * x + z * z < gap) gap = x * x + z * z;
      }
    }
    return std::sqrt(gap);
  }

  RoutePlanner planner{graph};
  // Members are built in the order of declaration, so the graph and the planner must stay above
  // the crowd that is handed them.
  Crowd crowd{graph, planner};
  // A deque does not move its elements when it grows at the end, which keeps the pointers in
  // members and the reference returned by Stand valid.
  std::deque<Walker> walkers;
  std::vector<Walker*> members;
  std::vector<Expectation> expectations;
};

struct MovementScene {
  const char* name;
  float timeLimit;  ///< seconds, at 3 m/s
  void (*stage)(Arena&);
};

// Blocks rows 50 and 51 from side to side, then reopens some columns. Both ends of a rectangle
// count: a gap of 3 frees columns 50 to 52, a gap of 1 only column 50, whose middle is x = 50.5.
void BuildWallWithGap(Arena& arena, int gap) {
  arena.graph.SetWalkable({0, 50, 159, 51}, false);
  arena.graph.SetWalkable({50, 50, 49 + gap, 51}, true);
}

const MovementScene kMovementScenes[] = {
    {"HundredThroughAThreeMetreGap", 26,
     [](Arena& arena) {
       BuildWallWithGap(arena, 3);
       arena.SendInRanks(100, 10, {40, 32}, {46, 62});
     }},
    {"FortyThroughAOneMetreGap", 26,
     [](Arena& arena) {
       BuildWallWithGap(arena, 1);
       arena.SendInRanks(40, 7, {47, 38}, {47, 58});
     }},
    {"TwoGroupsHeadOn", 12,
     [](Arena& arena) {
       arena.SendInRanks(35, 7, {50, 40}, {50, 62});
       arena.SendInRanks(35, 7, {50, 62}, {50, 40}, 1);
     }},
    {"TwoGroupsHeadOnInAGap", 24,
     [](Arena& arena) {
       BuildWallWithGap(arena, 3);
       arena.SendInRanks(28, 7, {48, 38}, {48, 60});
       arena.SendInRanks(28, 7, {48, 60}, {48, 38});
     }},
    {"TwoMeetInAOneMetreGap", 12,
     [](Arena& arena) {
       BuildWallWithGap(arena, 1);
       arena.Send({50.5f, 45}, {50.5f, 57}, {50.5f, 57}, 0.1f);
       arena.Send({50.5f, 57}, {50.5f, 45}, {50.5f, 45}, 0.1f);
     }},
    {"SixtyToOneSpot", 12,
     [](Arena& arena) {
       for (int index = 0; index < 60; ++index) arena.Send(Vec2(40) + Arena::Rank(index, 8), {60, 50}, {60, 50}, 5.5f);
     }},
    {"TwentyCreatedOnOneSpot", 8,
     [](Arena& arena) {
       for (int index = 0; index < 20; ++index) arena.Send({40, 40}, {46, 40}, {46, 40}, 3);
     }},
    {"AGoalInsideAForest", 14,
     [](Arena& arena) {
       arena.graph.SetWalkable({40, 60, 70, 80}, false);
       for (int index = 0; index < 28; ++index) {
         // The goals start at z = 64, inside the trees, so all must gather at the near edge, just
         // short of z = 60. The middle of a rank of seven is 50 + 3 * 1.1 = 53.3.
         arena.Send(Vec2(50, 40) + Arena::Rank(index, 7), Vec2(50, 64) + Arena::Rank(index, 7), {53.3f, 59.7f}, 5);
       }
     }},
    {"AnEnclosedUnit", 3,
     [](Arena& arena) {
       arena.graph.SetWalkable({40, 40, 49, 49}, false);
       arena.graph.SetWalkable({42, 42, 47, 47}, true);
       // The room reaches from x = 42 to 48, so the walker ends 0.3 short of the wall that faces
       // its goal.
       arena.Send({43, 44.5f}, {150, 44.5f}, {47.7f, 44.5f}, 0.1f);
     }},
    {"ABuildingPlacedOnThePath", 15,
     [](Arena& arena) {
       arena.SendInRanks(14, 7, {50, 30}, {50, 60});
       arena.afterOneSecond = [&] { arena.graph.SetWalkable({48, 42, 58, 47}, false); };
     }},
    {"ABuildingPlacedOnUnits", 9,
     [](Arena& arena) {
       arena.Send({50, 30}, {50, 50}, {50, 50}, 0.1f);
       // The building will cover x from 47 to 53. The nearest way out is 1 to the side, and a
       // drift of 1.4 leaves a little for clearance.
       arena.Stand({52, 33}, 0, 1.4f);
       arena.afterOneSecond = [&] { arena.graph.SetWalkable({47, 30, 52, 35}, false); };
     }},
    {"FriendsStandingInAGapMakeWay", 7,
     [](Arena& arena) {
       BuildWallWithGap(arena, 2);
       for (int index = 0; index < 9; ++index)
         arena.Stand(Vec2(50.4f, 50.4f) + Vec2(index % 3, index / 3) * 0.6f, 0, 2);
       arena.Send({51, 45}, {51, 57}, {51, 57}, 0.1f);
     }},
    {"ALineOfEnemiesIsWalkedRound", 9,
     [](Arena& arena) {
       // Ten bodies from x = 47 to 52.85 with no drift allowed: none may be moved at all.
       for (int index = 0; index < 10; ++index) arena.Stand({47 + 0.65f * static_cast<float>(index), 50}, 1, 0);
       arena.Send({49.9f, 45}, {49.9f, 55}, {49.9f, 55}, 0.1f);
     }},
    {"ARootedFriendIsNotPushedOffTheGoal", 4,
     [](Arena& arena) {
       arena.Stand({50, 50}, 0, 0).canMove = false;
       // The friend stays exactly on the goal and the gap at rest must exceed 0.57, so this walker
       // has to stop between 0.57 and 0.7 away.
       arena.Send({50, 45}, {50, 50}, {50, 50}, 0.7f);
     }},
};

class Movement : public testing::TestWithParam<MovementScene> {};

TEST_P(Movement, EndsWithEverybodyAtRestWhereTheyShouldBe) {
  for (const float frame : {1 / 60.0f, 1 / 30.0f, 1 / 12.0f}) {
    SCOPED_TRACE(frame);
    Arena arena;
    GetParam().stage(arena);
    arena.Play(GetParam().timeLimit, frame);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Movement, testing::ValuesIn(kMovementScenes),
                         [](const auto& scene) { return scene.param.name; });

}  // namespace
}  // namespace varnokast
