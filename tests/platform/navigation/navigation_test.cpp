/*
 * Checks how graph changes, path requests and followers work together over the frames of a running
 * rig. Requests and queued work are handed in first and take effect as the rig steps, so the tests
 * look both before and after stepping. A direct change to the graph, by contrast, is made on the
 * spot.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/path_follower.h"
#include "support/rig.h"

namespace varnokast {
namespace {

class NavigationTest : public testing::Test {
 protected:
  Rig rig;
  // The runtime has to be started before Navigation is added, so the order of these members
  // matters.
  Runtime& runtime = rig.Start();
  Navigation& navigation = Add<Navigation>();

  static PathFollower& FollowerAt(Vec3 position) {
    auto& follower = Add<PathFollower>();
    follower.GetObject().SetPosition(position);
    return follower;
  }
};

TEST_F(NavigationTest, WorkRunsInOrderBeforeSearchesAndIsAnnouncedOnce) {
  int notices = 0;
  navigation.onGraphsUpdated.Add([&] { ++notices; });
  std::vector<Vec3> targets{{20, 0, 10}};
  const PathRequest path = navigation.RequestPathToNearest({10, 0, 10}, targets);
  const PathRequest nowhere = navigation.RequestPathToNearest({10, 0, 10}, {});
  // The request must not lean on the caller's list, which is emptied before any search has run.
  targets.clear();
  navigation.QueueWork([](GridGraph& graph) { graph.SetWalkable(NodeRect::Inside({{15, 0, 15}, {1, 1, 15}}), false); });
  // Opens a door in the wall built by the job before, so it has an effect only if the jobs run in
  // order. The straight way is 10 long and the way through the door about 25, which the length
  // check tells apart.
  navigation.QueueWork([](GridGraph& graph) { graph.SetWalkable({14, 20, 15, 21}, true); });
  EXPECT_FALSE(path->IsDone());
  EXPECT_TRUE(navigation.Graph().IsWalkable(15, 10));

  rig.Step(3);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(path->EndPoint(), Vec3(20, 0, 10));
  EXPECT_NEAR(path->Length(), 25, 1.5f);
  EXPECT_EQ(nowhere->State(), PathState::Failed);
}

TEST_F(NavigationTest, ManyRequestsAreSpreadOverFrames) {
  // Walls alternate between rows 8 to the far edge (x = 4) and rows 0 to 150 (x = 8). Each route
  // has to zigzag across the grid, which makes a search too dear for a hundred to fit in one
  // frame.
  for (int x = 4; x < 150; x += 4) navigation.Graph().SetWalkable({x, x % 8 * 2, x, 150 + x % 8 * 3}, false);
  std::vector<PathRequest> paths;
  for (int count = 0; count < 100; ++count) paths.push_back(navigation.RequestPath({1, 0, 80}, {158, 0, 80}));
  rig.Step();
  EXPECT_TRUE(paths.front()->IsDone());
  EXPECT_FALSE(paths.back()->IsDone());
  rig.RunUntil([&] { return paths.back()->State() == PathState::Complete; });
}

TEST_F(NavigationTest, ANewDestinationClearsArrivalAtOnceAndARepeatedOneDoesNot) {
  PathFollower& follower = FollowerAt({10, 2, 10});
  follower.SetDestination({16, 0, 10});
  // Until a path is found the distance reads as very large, so that nobody takes a waiting
  // follower for one that has arrived.
  EXPECT_GT(follower.RemainingDistance(), 1000);
  rig.Run(1);
  EXPECT_NEAR(follower.RemainingDistance(), 3, 0.3f);
  rig.Run(2);
  // The follower keeps its own height of 2 although the destination lies at 0.
  EXPECT_LT(Distance(follower.Position(), Vec3(16, 2, 10)), 0.05f);

  follower.SetDestination({16, 0, 10});
  EXPECT_TRUE(follower.ReachedEndOfPath());
  follower.SetDestination({30, 0, 10});
  EXPECT_FALSE(follower.ReachedEndOfPath());

  rig.Run(1);
  const Vec3 stop = follower.Position();
  // Being sent to where it already stands must count as arrival and not move it at all.
  follower.SetDestination(stop);
  rig.Step();
  EXPECT_TRUE(follower.ReachedEndOfPath());
  rig.Run(1);
  EXPECT_EQ(follower.Position(), stop);
}

TEST_F(NavigationTest, AFollowerShutInGoesOnOnceTheWallIsGoneAndItIsToldAgain) {
  navigation.Graph().SetWalkable({20, 0, 21, 159}, false);
  PathFollower& follower = FollowerAt({16, 0, 10});
  // This handler holds the only SetDestination of the test, so the follower gets its orders from
  // graph updates alone.
  navigation.onGraphsUpdated.Add([&] { follower.SetDestination({26, 0, 10}); });
  rig.RunUntil([&] { return follower.ReachedEndOfPath(); });
  EXPECT_LT(follower.Position().x, 20);

  navigation.QueueWork([](GridGraph& graph) { graph.SetWalkable(NodeRect::Inside({{21, 0, 14}, {1, 1, 1}}), true); });
  rig.Run(5);
  EXPECT_LT(Distance(follower.Position(), Vec3(26, 0, 10)), 0.05f);
}

TEST_F(NavigationTest, AFollowerHoldsStillWhenToldAndResumesFromWhereItIsPut) {
  PathFollower& follower = FollowerAt({10, 0, 10});
  const PathRequest path = navigation.RequestPath({10, 0, 10}, {40, 0, 10});
  rig.Step();
  follower.SetPath(*path);
  follower.canMove = false;
  rig.Run(1);
  EXPECT_EQ(follower.Position(), Vec3(10, 0, 10));

  follower.canMove = true;
  // The new place is 3 from the end of a path 30 long. At 3 m/s it can be there in 1.5 seconds
  // only by not going back to the start.
  follower.GetObject().SetPosition({40, 0, 13});
  // Destroying another follower in between must not disturb this one.
  Destroy(FollowerAt({80, 0, 80}).GetObject());
  rig.Run(1.5f);
  EXPECT_LT(Distance(follower.Position(), Vec3(40, 0, 10)), 0.05f);
}

}  // namespace
}  // namespace varnokast
