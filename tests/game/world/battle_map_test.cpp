/*
 * Hosts a battle map on one simulated phone and checks what a hand-drawn map record turns into:
 * grids of resources and decorations, walkable ground, an index by sector and the searches over
 * them. A test draws cells into the record and then calls Generate, which hands it to both grids
 * and lets the rig step. Cells are two metres wide while positions and walkability nodes count in
 * metres, so cell (20, 20) covers nodes 40 and 41 on both axes and has its centre at 41.
 */
#include "game/world/map/so_nature_map_data.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/resources/gridmap_resources.h"
#include "game/world/resources/spatial_hash_resources_values.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "game/world/walkability/set_bounds_walkeability.h"
#include "platform/net/network_client.h"
#include "platform/net/network_object.h"
#include "support/battle.h"
#include "support/rig.h"

namespace varnokast {
namespace {

using enum NatureResourceType;

/// The map of a battle that a phone hosts.
class BattleMap : public testing::Test {
 protected:
  void SetUp() override { HostBattleMap(rig); }

  // Both corners are included. The type picks the list, and nothing looks for an earlier entry, so
  // drawing a cell twice records it twice.
  void Draw(NatureResourceType type, Vec2i from, Vec2i to) {
    for (int x = from.x; x <= to.x; ++x) {
      for (int z = from.y; z <= to.y; ++z) {
        (IsResource(type) ? map.listNatureDataResources : map.listNatureDataDecorations)
            .push_back({type, GridLayoutXZ().GetIndexCellUsingGridPosition(x, z)});
      }
    }
  }
  void Draw(NatureResourceType type, Vec2i cell) { Draw(type, cell, cell); }

  // Comes after the draws of a test, since the record reaches the two components here; both must
  // get the same one, as its two lists describe a single map.
  void Generate() {
    Resources().soNatureMapData = GridmapNatureDecoration::Instance->soNatureMapData = map;
    Resources().GenerateResources();
    GridmapNatureDecoration::Instance->GenerateNatureDecoration();
    rig.Step(4);
  }

  // The search is a sequence that answers through a callback, so the rig runs until the answer is
  // there. The callback writes to a local variable, which is why this function can't return before
  // that. A zero vector is the answer when nothing is found.
  Vec3 NearestOnFoot(Vec3 from, NatureResourceType type) {
    std::optional<Vec3> answer;
    Resources().StartSequence(
        Resources().CouGetGridPositionOfNatureResourceOfTypeMoreNear(from, type, [&](Vec3 found) { answer = found; }));
    rig.RunUntil([&] { return answer.has_value(); });
    return *answer;
  }

  static GridmapResources& Resources() { return *GridmapResources::Instance; }
  static SpatialHashResourcesValues& Sectors() { return *SpatialHashResourcesValues::Instance; }
  // Takes nodes, not cells: cell (14, 20) starts at node (28, 40).
  static bool CanWalk(int x, int z) { return GridMapWalkeability::GetIfNodeGraphPositionIsWalkeable(x, z); }

  // The order of these fields matters, because Start is called on the rig while the fields are
  // being initialised.
  Rig rig;
  Runtime& runtime = rig.Start();
  SONatureMapData& map = MakeAsset<SONatureMapData>();
};

TEST_F(BattleMap, ResourcesAndObstaclesBlockAndAnEarlyFootprintSurvivesTheFullPass) {
  Draw(Gold, {10, 20});
  Draw(RockWall1, {12, 20});
  Draw(Flower1, {14, 20});
  // Queued before the map is generated. The box is given by centre and half size and reaches from
  // 47 to 53 metres, so nodes 47 to 52 are blocked while 46 and 53 stay free.
  GridMapWalkeability::QueueFootprint({{50, 0, 50}, {3, 2, 3}}, false);
  rig.Step(3);
  EXPECT_FALSE(GridMapWalkeability::Instance->GridMapWalkeabilityReady());

  Generate();
  EXPECT_FALSE(CanWalk(20, 40) || CanWalk(21, 41) || CanWalk(24, 40));
  EXPECT_TRUE(CanWalk(22, 40) && CanWalk(28, 40));
  EXPECT_FALSE(CanWalk(47, 47) || CanWalk(52, 52));
  EXPECT_TRUE(CanWalk(46, 47) && CanWalk(52, 53));

  GridmapNatureDecoration& decoration = *GridmapNatureDecoration::Instance;
  // The box spans 24 to 30 metres along x, cells 12 to 14, and so holds both the rock wall and the
  // flower. The flower must go, while the second query must still find something in cell 12, where
  // only the rock was drawn.
  decoration.ClearNatureDecorationInBounds({{27, 0, 41}, Vec3(3)});
  EXPECT_EQ(decoration.RefGridMapDecorationValues().GetCellValueUsingGridPosition(14, 20), None);
  EXPECT_TRUE(decoration.GetIfAnyResourceIsInBounds({{25, 0, 41}, Vec3(1)}));
}

TEST_F(BattleMap, AnEmptyRecordGetsItsResourcesFromNoise) {
  Generate();
  // Writes the generated cells back into the record, which is where they are counted below.
  Resources().SaveNatureMapDataResources();
  for (const NatureResourceType type : {Gold, Food, WoodTaiga1, WoodTaiga6}) {
    const auto count =
        std::ranges::count(map.listNatureDataResources, type, &WrapperNatureMapDataCell::natureResourceType);
    EXPECT_THAT(count, testing::AllOf(testing::Gt(10), testing::Lt(400))) << EnumName(type);
  }
}

TEST_F(BattleMap, AFieldIsLaidAndClearedAndItsSectorFollows) {
  // One flower is enough to keep the record from being empty, so this test doesn't start among
  // resources made from noise.
  Draw(Flower1, {0, 0});
  Generate();
  int changes = 0;
  Resources().OnResourcesCreateOnWorld.Add([&] { ++changes; });

  // Only the first cell is on the map. The other two, at x = -1 and z = 80, must be skipped
  // without spoiling the batch, which counts as one change.
  Resources().RpcSetValueToArrayPositions(WoodTaiga1, {{20, 20}, {-1, 5}, {20, 80}});
  rig.Step(3);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(CanWalk(40, 40));
  EXPECT_EQ(NearestOnFoot({35, 0, 41}, WoodSwamp2), Vec3(41, 0, 41));

  Resources().CleanResourcesInBounds({{41, 0, 41}, Vec3(3)});
  // The last cell has index 6399, so this one is just past the end and must not count: the second
  // change is the clearing.
  Resources().RpcCreateResource(Gold, 6400);
  rig.Step(3);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(CanWalk(40, 40));
  Resources().RpcCreateResource(Gold, GridLayoutXZ().GetIndexCellUsingGridPosition(30, 30));
  rig.Step(3);
  EXPECT_EQ(changes, 3) << "a phone that hosts redraws like any other";
  EXPECT_THAT(Sectors().GetNearby(20, 20), testing::IsEmpty());
}

TEST_F(BattleMap, OnlyTheEdgeOfAForestIsAvailableUntilItIsCutInto) {
  Draw(Gold, {0, 0});
  Draw(Gold, {9, 9});
  // Three by three cells of wood. Eight of them border on open ground; (26, 26) has wood on all
  // sides and is left out until its neighbour (25, 26) is emptied.
  Draw(WoodDesert1, {25, 25}, {27, 27});
  Generate();
  EXPECT_EQ(ToUnderlying(Sectors().RefGridSpatialHashResourcesValues().GetCellValueUsingGridPosition(0, 0)), 98);
  // The sector beyond the corner has the key of sector (1, 1), which is therefore searched twice.
  EXPECT_THAT(Sectors().GetAvailablePositionsForResource(3, 4, SpatialHashCellValues::ResourceGold),
              testing::ElementsAre(Vec2i(9, 9), Vec2i(0, 0), Vec2i(9, 9)));
  EXPECT_THAT(Sectors().GetAvailablePositionsForResource(3, 4, SpatialHashCellValues::ResourceWood),
              testing::IsEmpty());
  EXPECT_THAT(Sectors().GetResourcesInSector(26, 26), testing::Not(testing::Contains(Vec2i(26, 26))));

  Resources().RpcSetValueToArrayPositions(None, {{25, 26}});
  rig.Step(3);
  EXPECT_THAT(Sectors().GetResourcesInSector(26, 26), testing::Contains(Vec2i(26, 26)));
}

TEST_F(BattleMap, TheNearestResourceIsMeasuredOnFootAndWithinFifteenMetres) {
  // The wall covers 20 to 62 metres along z. The gold behind it is 4 metres from the villager in a
  // straight line but over 20 on foot, so the walking search prefers the gold 10 metres away on
  // his own side. The food is 18 metres away, beyond the limit.
  Draw(RockWall1, {21, 10}, {21, 30});
  Draw(Gold, {22, 20});
  Draw(Gold, {15, 20});
  Draw(Food, {20, 29});
  Generate();
  const Vec3 villager(41, 0, 41);
  EXPECT_EQ(Resources().GetNatureResourceTypeNearToPosition(villager, 12, Gold), Vec3(45, 0, 41));
  EXPECT_EQ(NearestOnFoot(villager, Gold), Vec3(31, 0, 41));
  EXPECT_EQ(NearestOnFoot(villager, Food), Vec3());
  EXPECT_EQ(NearestOnFoot(villager, WoodTaiga1), Vec3());
}

TEST_F(BattleMap, KindsAndNeighboursAreMatchedUpToTheEdge) {
  Draw(GrassRare1, {78, 10});
  Draw(WoodSwamp1, {79, 12});
  Generate();
  // A search for any wood accepts the GrassRare1 cell, 2 metres away, before the swamp tree at 4
  // metres; a search for GrassRare1 itself finds nothing.
  EXPECT_EQ(Resources().GetNatureResourceTypeNearToPosition({159, 0, 21}, 9, WoodTaiga6), Vec3(157, 0, 21));
  EXPECT_EQ(Resources().GetNatureResourceTypeNearToPosition({159, 0, 21}, 9, GrassRare1), Vec3());
  // These positions fall in cells (79, 10) and (79, 11). The first shares a side with cell (78,
  // 10), the second only touches its corner.
  EXPECT_TRUE(Resources().GetIfGridPositionHaveAdjacentPositionEmpty({159.9f, 0, 20.1f}, 78, 10));
  EXPECT_FALSE(Resources().GetIfGridPositionHaveAdjacentPositionEmpty({159, 0, 23}, 78, 10));

  std::vector<Vec2i> cells;
  // The position is in the last column, where (79, 12) is listed twice, so users of this list have
  // to cope with duplicates.
  Resources().GetListOfGridPositionsOfNatureResourcesTypeAdjacentsToPosition(cells, {159, 0, 23}, WoodTaiga1, true);
  EXPECT_THAT(cells, testing::ElementsAre(Vec2i(79, 12), Vec2i(79, 12), Vec2i(78, 10)));
}

TEST_F(BattleMap, ASceneBoxBlocksASecondAfterItIsEnabledAndFreesAtOnce) {
  Draw(Flower1, {0, 0});
  Generate();
  auto& box = SceneObject::Create("Gate").AddComponent<SetBoundsWalkeability>(
      [](SetBoundsWalkeability& made) { made.bounds.extents = Vec3(1); });
  // Moved after the component was added, yet the block must appear around 30: the place that
  // counts is the one at the time of blocking.
  box.GetObject().SetPosition({30, 0, 30});
  rig.Run(0.9f);
  EXPECT_TRUE(CanWalk(29, 30));
  rig.Run(0.3f);
  EXPECT_FALSE(CanWalk(29, 30));
  box.SetEnabled(false);
  rig.Step();
  EXPECT_TRUE(CanWalk(29, 30));
}

}  // namespace
}  // namespace varnokast
