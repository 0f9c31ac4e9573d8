/*
 * Turns the two nature grids and the building footprints into walkable and blocked nodes. Changes
 * reach the graph as work passed through `QueueWork`, which holds them until a full pass has been
 * queued; the first pass waits for both grids to be generated. `SetWalkeabilityInArea` writes to
 * the graph at once, so it has to be called from inside such work.
 */
#include "game/world/walkability/grid_map_walkeability.h"

#include "game/world/nature/dictionary_so_wrapper_nature_resource_type_to_draw.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/navigation/navigation.h"

namespace varnokast {

GridGraph& GridMapWalkeability::RefGridGraph() { return Navigation::Instance->Graph(); }

Sequence GridMapWalkeability::CouFirstPass() {
  co_await Until([] {
    return GridmapResources::Instance->ResourcesGenerated() &&
           GridmapNatureDecoration::Instance->NatureDecorationGenerated();
  });
  UpdatePathFinderObstacles();
}

void GridMapWalkeability::UpdatePathFinderObstacles() {
  // Must be set before `QueueWork` is called, which would otherwise put the pass itself among the
  // held work.
  fullPassQueued = true;
  QueueWork({this, [this](GridGraph& graph) {
               GridmapResources::Instance->RefGridResourcesValues().ForEachCell(
                   [&](int x, int z, NatureResourceType) { graph.SetWalkable(NodesOfCell(x, z), IsCellFree(x, z)); });
               // Set when the graph runs the work, not when it is queued, so whoever waits for it
               // finds the cells already applied.
               ready = true;
             }});
  for (Listener<GridGraph&>& work : std::exchange(heldWork, {})) QueueWork(std::move(work));
}

void GridMapWalkeability::UpdatePathFinderObstacles(std::vector<Vec2i> cells) {
  QueueWork([cells = std::move(cells)](GridGraph& graph) {
    // `IsCellFree` is asked when the work runs, so what counts is the state of the grids at that
    // time.
    for (const Vec2i& cell : cells) graph.SetWalkable(NodesOfCell(cell.x, cell.y), IsCellFree(cell.x, cell.y));
  });
}

void GridMapWalkeability::QueueWork(Listener<GridGraph&> work) {
  if (Instance && !Instance->fullPassQueued) {
    Instance->heldWork.push_back(std::move(work));
  } else if (Navigation::Instance) {
    Navigation::Instance->QueueWork(std::move(work));
  }
}

void GridMapWalkeability::QueueFootprint(const Bounds& boundsBuilding, bool walkable) {
  QueueWork(
      [nodes = NodesOfFootprint(boundsBuilding), walkable](GridGraph& graph) { graph.SetWalkable(nodes, walkable); });
}

void GridMapWalkeability::SetWalkeabilityInArea(const std::vector<bool>& walkable, const NodeRect& area) {
  GridGraph& graph = RefGridGraph();
  size_t index = 0;
  for (int z = area.zMin; z <= area.zMax; ++z) {
    // Both ends of the area are included, so 0 to 1 each way takes 4 flags; `at` throws if there
    // are too few.
    for (int x = area.xMin; x <= area.xMax; ++x) graph.SetWalkable(x, z, walkable.at(index++));
  }
}

NodeRect GridMapWalkeability::NodesOfFootprint(const Bounds& boundsBuilding) {
  constexpr float kInset = 0.25f;
  // Without the inset, an edge on a whole number would take in one node too many: centre 10 and
  // extents 2 end at 12, which is node 12, while 11.75 stops at 11 and gives nodes 8 to 11.
  const Vec3 low = boundsBuilding.center - (boundsBuilding.extents - kInset);
  const Vec3 high = boundsBuilding.center + (boundsBuilding.extents - kInset);
  return {FloorToInt(low.x), FloorToInt(low.z), FloorToInt(high.x), FloorToInt(high.z)};
}

bool GridMapWalkeability::IsCellFree(int x, int z) {
  return !IsResource(GridmapResources::Instance->RefGridResourcesValues().GetCellValueUsingGridPosition(x, z)) &&
         !GetIfDecorationIsObstacle(
             GridmapNatureDecoration::Instance->RefGridMapDecorationValues().GetCellValueUsingGridPosition(x, z));
}

bool GridMapWalkeability::GetIfDecorationIsObstacle(NatureResourceType type) {
  return DictionarySOWrapperNatureResourceTypeToDraw::Instance->Item(type).isObstacle;
}

}  // namespace varnokast
