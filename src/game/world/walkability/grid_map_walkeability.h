#pragma once

#include "game/world/nature/nature_resource_type.h"
#include "platform/navigation/graph/grid_graph.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/remote_call.h"

namespace varnokast {

class Building;
class Unit;

/// Keeps the path-finding graph in step with the map, on every peer: first a full pass over the two nature grids, then
/// single cells, footprints and tags.
class GridMapWalkeability : public NetworkBehaviour {
 public:
  static constexpr int kCreationOrder = -50;
  static inline Published<GridMapWalkeability> Instance;

  /// Sets the footprint of a building, if that still exists when the graph gets to it.
  ObserversCall<uint16_t, bool> RpcUpdateBuildingBattleIdWalkeability{
      this, &GridMapWalkeability::UpdateBuildingBattleIdWalkeability, {.runLocally = true}};

  /// The first full pass has run.
  bool GridMapWalkeabilityReady() const { return ready; }
  static GridGraph& RefGridGraph();

  /// How the game changes the graph: the work is held back until the first full pass, which would undo it, has been
  /// queued. Does nothing in a scene without path-finding.
  static void QueueWork(Listener<GridGraph&> work);
  static void QueueFootprint(const Bounds& boundsBuilding, bool walkable);
  /// For queued work: one flag a node, row by row.
  static void SetWalkeabilityInArea(const std::vector<bool>& walkable, const NodeRect& area);
  /// Tags the ring of nodes just outside the footprint.
  static void SetNodesTagInNodesAroundBuilding(const Building& building, std::string_view tagName);

  /// Queues a pass over every cell.
  void UpdatePathFinderObstacles();
  static void UpdatePathFinderObstacles(std::vector<Vec2i> cells);

  static NodeRect NodesOfCell(int x, int z) { return {2 * x, 2 * z, 2 * x + 1, 2 * z + 1}; }
  static NodeRect NodesOfFootprint(const Bounds& boundsBuilding);
  /// The cell holds neither a resource nor an obstacle.
  static bool IsCellFree(int x, int z);
  /// Throws for a type without properties.
  static bool GetIfDecorationIsObstacle(NatureResourceType type);
  /// False outside the graph.
  static bool GetIfNodeGraphPositionIsWalkeable(int x, int z) { return RefGridGraph().IsWalkable(x, z); }

  /// Calls back with the unit whose path to the position is shortest, or with none.
  static Sequence GetUnitMoreNearToPosition(std::vector<Ref<Unit>> units, Vec3 position, Listener<Ref<Unit>> callback);

 private:
  void OnCreate() override { Instance = this; }
  void OnNetworkStart() override { StartSequence(CouFirstPass()); }
  Sequence CouFirstPass();
  void UpdateBuildingBattleIdWalkeability(uint16_t buildingBattleId, bool walkable);

  std::vector<Listener<GridGraph&>> heldWork;
  bool fullPassQueued = false;
  bool ready = false;

  AUTHORED(GridMapWalkeability, NetworkBehaviour, ())
};

}  // namespace varnokast
