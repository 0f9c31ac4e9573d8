/*
 * Works out what each cell of one sector holds, which of its sides are blocked and whether
 * gathering can start there. The kind comes from the resource grid or, for a cell in gathering,
 * from the flags written earlier. The sides depend on the nature grids, the gathering set and the
 * path-finding graph, not on flags, so the order of the cells does not matter.
 */
#include "game/world/resources/wrapper_sector.h"

#include "game/world/resources/gridmap_resources.h"
#include "game/world/walkability/grid_map_walkeability.h"

namespace varnokast {

SpatialHashCellValues SectorFlagOf(NatureResourceType type) {
  if (GetIfNatureResourceTypeIsWood(type)) return SpatialHashCellValues::ResourceWood;
  if (GetIfNatureResourceTypeIsGold(type)) return SpatialHashCellValues::ResourceGold;
  return GetIfNatureResourceTypeIsFood(type) ? SpatialHashCellValues::ResourceFood : SpatialHashCellValues::None;
}

void WrapperSector::RecalculateSector(GridXZ<SpatialHashCellValues>& flags) {
  using enum SpatialHashCellValues;
  constexpr SpatialHashCellValues kAllSides = CellRightBlocked | CellForwardBlocked | CellLeftBlocked | CellBackBlocked;
  const GridXZ<NatureResourceType>& resources = GridmapResources::Instance->RefGridResourcesValues();
  // The last sectors can reach past the map: a corner at 96 with size 8 ends at 100 on a grid of
  // 100.
  const Vec2i end = glm::min(corner + size, flags.GridSize());

  // Cells in gathering go in first, and so stay available even with all four sides blocked.
  availableResourcesToStartGathering = resourcesInGathering;
  for (int x = corner.x; x < end.x; ++x) {
    for (int z = corner.y; z < end.y; ++z) {
      const uint16_t index = flags.GetIndexCellUsingGridPosition(x, z);
      const SpatialHashCellValues kind = resourcesInGathering.contains(index)
                                             ? flags.GetCellValueUsingGridPosition(x, z) & ~kAllSides
                                             : SectorFlagOf(resources.GetCellValueUsingGridPosition(x, z));
      const SpatialHashCellValues blocked = CheckBlockedSides(flags, {x, z});
      flags.SetValueUsingGridPosition(x, z, kind | blocked);
      // Wood blocked on the left and right is stored as 1 + 32 + 8 = 41 and is listed; blocked on
      // all four sides it is 121 and is not added here.
      if (kind != None && blocked != kAllSides) availableResourcesToStartGathering.insert(index);
    }
  }
}

SpatialHashCellValues WrapperSector::CheckBlockedSides(const GridLayoutXZ& layout, Vec2i cell) const {
  using enum SpatialHashCellValues;
  const auto side = [&](Vec2i offset, SpatialHashCellValues flag) {
    return IsCellBlocked(layout, cell + offset) ? flag : None;
  };
  return side({-1, 0}, CellLeftBlocked) | side({1, 0}, CellRightBlocked) | side({0, 1}, CellForwardBlocked) |
         side({0, -1}, CellBackBlocked);
}

bool WrapperSector::IsCellBlocked(const GridLayoutXZ& layout, Vec2i cell) const {
  // A cell off the grid counts as blocked without being looked up. The graph is asked as well,
  // because building footprints change it without touching the nature grids.
  return !layout.Contains(cell.x, cell.y) || !GridMapWalkeability::IsCellFree(cell.x, cell.y) ||
         resourcesInGathering.contains(layout.GetIndexCellUsingGridPosition(cell.x, cell.y)) ||
         !GridMapWalkeability::RefGridGraph().IsWalkable(GridMapWalkeability::NodesOfCell(cell.x, cell.y));
}

}  // namespace varnokast
