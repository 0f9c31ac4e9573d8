/*
 * Converts between world metres, cell positions and cell indices, and collects the cells under a
 * box or a disc. Going from world to cell divides by the cell size and rounds down; going back
 * multiplies, after adding half a cell where the centre is wanted. The collectors clip to the
 * grid.
 */
#include "game/world/map/grid_xz.h"

namespace varnokast {

Vec2i GridLayoutXZ::ConvertWorldPositionToGridPosition(float x, float z) const {
  return Clamp({FloorToInt(x / CellSizeXZ()), FloorToInt(z / CellSizeXZ())});
}

void GridLayoutXZ::ConvertWorldPositionToWorldPositionCentered(Vec3& position) const {
  // With cells of 2 metres, 5.3 becomes 2.65, rounds down to 2, and gives (2 + 0.5) * 2 = 5.
  position = FromXZ((glm::floor(XZ(position) / CellSizeXZ()) + 0.5f) * CellSizeXZ(), position.y);
}

Vec3 GridLayoutXZ::ConvertGridPositionToWorldPositionCentered(int x, int z) const {
  return FromXZ((Vec2(x, z) + 0.5f) * CellSizeXZ());
}

Vec3 GridLayoutXZ::GetPositionInWorldUsingGridPosition(int x, int z) const { return FromXZ(Vec2(x, z) * CellSizeXZ()); }

// On the default 80 by 80 cells, cell (3, 2) gives 3 + 2 * 80 = 163, and the reverse gives 163 %
// 80 = 3 and 163 / 80 = 2.
uint16_t GridLayoutXZ::GetIndexCellUsingGridPosition(int x, int z) const { return Wrap<uint16_t>(x + z * cellCount.y); }

Vec2i GridLayoutXZ::GetCellPositionGridFromIndex(uint16_t index) const {
  return {index % cellCount.x, index / cellCount.y};
}

void GridLayoutXZ::GetCellsGridPositionsInBounds(std::vector<Vec2i>& cells, const Bounds& bounds) const {
  const Vec2 low = XZ(bounds.Min()) / CellSizeXZ();
  const Vec2 high = XZ(bounds.Max()) / CellSizeXZ();
  const Vec2i from = glm::max(Vec2i(FloorToInt(low.x), FloorToInt(low.y)), 0);
  // The upper end is exclusive: with cells of 2 metres, a box from 3 to 6 runs from 1 up to 3 and
  // covers cells 1 and 2. A box wholly outside the grid leaves an empty range.
  const Vec2i to = glm::min(Vec2i(CeilToInt(high.x), CeilToInt(high.y)), cellCount);
  for (int x = from.x; x < to.x; ++x) {
    for (int z = from.y; z < to.y; ++z) cells.emplace_back(x, z);
  }
}

std::vector<Vec2i> GridLayoutXZ::GetCellsGridPositionsInBounds(const Bounds& bounds) const {
  std::vector<Vec2i> cells;
  GetCellsGridPositionsInBounds(cells, bounds);
  return cells;
}

void GridLayoutXZ::GetCircleZonePositions(std::vector<Vec2i>& cells, float x, float z, int radius) const {
  const Vec2i centre = ConvertWorldPositionToGridPosition(x, z);
  const Vec2i from = glm::max(centre - radius, 0);
  const Vec2i to = glm::min(centre + radius, cellCount);
  for (int column = from.x; column < to.x; ++column) {
    for (int row = from.y; row < to.y; ++row) {
      if (Distance(Vec2(column, row), Vec2(centre)) <= static_cast<float>(radius)) cells.emplace_back(column, row);
    }
  }
}

}  // namespace varnokast
