/*
 * Follows the map through networked battles: the resource fields around a starting building, cells
 * that turn into objects when taken, and a spectator who joins later. Changes are made on the
 * server, and after a short run the phones are asked for the same thing. Queries go to the
 * singletons of the current peer, so each switch of peer decides what the next lines are about.
 */
#include <set>

#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/resources/world_resource.h"
#include "game/world/resources/gridmap_resources.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/navigation/navigation.h"
#include "support/battle.h"

namespace varnokast {
namespace {

using enum NatureResourceType;

class MapInBattle : public testing::Test {
 protected:
  // Leaves the server as the current peer. The first registered building serves as the town centre
  // in the tests.
  void SetUp() override {
    battle.Run(2);
    battle.Server();
    home = DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings().front().second->WorldPosition();
  }

  static GridmapResources& Resources() { return *GridmapResources::Instance; }

  // Answers for the current peer. The search may return cells beyond the distance, so those whose
  // centre is more than 14 metres from the town are removed.
  std::vector<Vec2i> FieldOf(NatureResourceType kind) const {
    std::vector<Vec2i> cells;
    Resources().GetGridPositionsOfAllNatureResourceTypeAroundPosition(cells, home, 14, kind);
    std::erase_if(cells, [&](Vec2i cell) { return Distance(Vec2(cell * 2 + 1), XZ(home)) > 14; });
    return cells;
  }

  TestBattle battle{{.mode = BattleMode::Battle1vs1}};
  Vec3 home;
};

TEST_F(MapInBattle, ATownCentreGetsThreeFieldsAFootprintAndADeliveryRingOnEveryPeer) {
  std::set<std::pair<int, int>> directions;
  for (const NatureResourceType kind : {Gold, Food, WoodTaiga1}) {
    // Needed in every round, because the previous one ended on a phone.
    battle.Server();
    const std::vector<Vec2i> field = FieldOf(kind);
    ASSERT_EQ(field.size(), 4u) << EnumName(kind);
    // The signs of the offset name the quarter the field lies in: from a town at (80, 80), cell
    // (45, 35) starts at (90, 70) and gives (1, -1). Three different pairs mean that no two fields
    // share a side.
    const Vec2 direction = glm::sign(Vec2(field.back() * 2) - XZ(home));
    directions.emplace(direction.x, direction.y);
    battle.Phone(1);
    EXPECT_EQ(FieldOf(kind), field);
  }
  EXPECT_EQ(directions.size(), 3u);

  for (Runtime* peer : {&battle.Server(), &battle.Phone(0)}) {
    // Filling the list already called Server and Phone, so the peer has to be chosen again here.
    On(*peer);
    const GridGraph& graph = GridMapWalkeability::RefGridGraph();
    EXPECT_FALSE(graph.IsWalkable(XZ(home)));
    // Tags are numbers and the search takes a mask, hence the shift to a single bit.
    const uint32_t aroundStorage = 1u << Navigation::Instance->TagNamed("AroundStorage");
    EXPECT_TRUE(graph.NearestNode(home, {.tagMask = aroundStorage, .maxDistance = 4}));
  }
}

TEST_F(MapInBattle, ACellBecomesAnObjectOnEveryPeerAndGoesWhenItsGroundIsCleared) {
  const Vec2i cell = FieldOf(Gold).at(0);
  const Vec3 place = FromXZ(Vec2(cell * 2 + 1));
  Resources().InstanceWorldResourceAtWorldPosition(place);
  std::vector<Ref<WorldResource>> found;
  // Asked from the cell next door, one cell being two metres.
  Resources().GetAllWorldResourcesInstancedInAdjacentsToPosition(found, place + Vec3(2, 0, 0), Gold);
  EXPECT_EQ(found.size(), 1u);
  // The list still holds the gold, so the call has to empty it before it answers.
  Resources().GetAllWorldResourcesInstancedInAdjacentsToPosition(found, place, Food);
  EXPECT_THAT(found, testing::IsEmpty());

  battle.Run(0.5f);
  battle.Phone(1);
  // The cell has left the field of four and exists as an object instead, and its ground no longer
  // blocks the way.
  EXPECT_EQ(FieldOf(Gold).size(), 3u);
  EXPECT_EQ(FindAllByType<WorldResource>().size(), 1u);
  EXPECT_TRUE(GridMapWalkeability::RefGridGraph().IsWalkable(XZ(place)));

  battle.Server();
  // Three metres to each side of the cell's centre take in the neighbouring cells too, so the rest
  // of the field goes together with the object.
  Resources().CleanResourcesInBounds({place, Vec3(3)});
  GridMapWalkeability::Instance->RpcUpdateBuildingBattleIdWalkeability(999, false);
  battle.Run(0.5f);
  battle.Phone(1);
  EXPECT_THAT(FieldOf(Gold), testing::IsEmpty());
  EXPECT_THAT(FindAllByType<WorldResource>(), testing::IsEmpty());
}

// Each cell by kind, since each peer draws its own look for a tree.
std::vector<NatureResourceType> KindsOfCells() {
  std::vector<NatureResourceType> kinds;
  GridmapResources::Instance->RefGridResourcesValues().ForEachCell([&](int, int, NatureResourceType value) {
    // All wood is reduced to one type; other values are kept, and their order makes the lists of
    // two peers comparable cell by cell.
    kinds.push_back(GetIfNatureResourceTypeIsWood(value) ? WoodTaiga1 : value);
  });
  return kinds;
}

TEST(MapInBattleLate, ASpectatorWhoComesLaterFindsTheFieldsAndTheCellsTakenBeforeHim) {
  TestBattle battle({.mode = BattleMode::BattleCustom, .empires = {0, 1}});
  battle.Run(2);
  battle.Server();
  const Vec3 home = DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings().front().second->WorldPosition();
  std::vector<Vec2i> gold;
  GridmapResources::Instance->GetGridPositionsOfAllNatureResourceTypeAroundPosition(gold, home, 14, Gold);
  // Protects the access to the first cell below.
  ASSERT_FALSE(gold.empty());
  GridmapResources::Instance->InstanceWorldResourceAtWorldPosition(FromXZ(Vec2(gold[0] * 2 + 1)));
  battle.Run(0.5f);
  battle.Server();
  // Taken after the gold cell was turned into an object, so the spectator has to receive that
  // change as well as the original fields.
  const std::vector<NatureResourceType> cells = KindsOfCells();

  const size_t spectator = battle.AddSpectator();
  battle.Enter(spectator);
  battle.Run(3);
  battle.Phone(spectator);
  EXPECT_EQ(KindsOfCells(), cells);
}

}  // namespace
}  // namespace varnokast
