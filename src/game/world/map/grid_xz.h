#pragma once

#include <stdexcept>
#include <vector>

#include "platform/base/geometry.h"

namespace varnokast {

/// The layout of a grid of square cells over the ground, with its lower corner at the origin. A cell's y is along Z.
class GridLayoutXZ {
 public:
  /// `gridSize` is in metres. The defaults are those of a battle map.
  explicit GridLayoutXZ(Vec2i gridSize = Vec2i(160), uint16_t cellSizeXZ = 2)
      : cellCount(gridSize / static_cast<int>(cellSizeXZ)), cellSizeXZ(cellSizeXZ) {}

  /// Cells along X and along Z.
  Vec2i GridSize() const { return cellCount; }
  float CellSizeXZ() const { return cellSizeXZ; }
  bool Contains(int x, int z) const { return x >= 0 && z >= 0 && x < cellCount.x && z < cellCount.y; }
  Vec2i Clamp(Vec2i cell) const { return glm::clamp(cell, Vec2i(0), cellCount - 1); }

  /// Clamped into the grid.
  Vec2i ConvertWorldPositionToGridPosition(float x, float z) const;
  /// Keeps the height and does not clamp.
  void ConvertWorldPositionToWorldPositionCentered(Vec3& position) const;
  Vec3 ConvertGridPositionToWorldPositionCentered(int x, int z) const;
  /// The cell's lower corner.
  Vec3 GetPositionInWorldUsingGridPosition(int x, int z) const;

  uint16_t GetIndexCellUsingGridPosition(int x, int z) const;
  Vec2i GetCellPositionGridFromIndex(uint16_t index) const;

  /// Appends the cells under the box, x ascending and then z. An upper edge on a cell border stays out of the next
  /// cell.
  void GetCellsGridPositionsInBounds(std::vector<Vec2i>& cells, const Bounds& bounds) const;
  std::vector<Vec2i> GetCellsGridPositionsInBounds(const Bounds& bounds) const;
  /// Appends a disc that reaches `radius` cells towards lower x and z, and one cell less towards higher.
  void GetCircleZonePositions(std::vector<Vec2i>& cells, float x, float z, int radius) const;

 private:
  Vec2i cellCount;
  uint16_t cellSizeXZ;
};

/// A value for each cell, starting at T's zero. A cell position outside the grid throws; a world position is clamped.
template <class T>
class GridXZ : public GridLayoutXZ {
 public:
  using GridLayoutXZ::GridLayoutXZ;

  T GetCellValueUsingGridPosition(int x, int z) const { return matrixCells[Offset(x, z)]; }
  void SetValueUsingGridPosition(int x, int z, T value) { matrixCells[Offset(x, z)] = value; }

  T GetValueFromPositionWorld(float x, float z) const {
    const Vec2i cell = ConvertWorldPositionToGridPosition(x, z);
    return GetCellValueUsingGridPosition(cell.x, cell.y);
  }
  void SetValueFromWorldPosition(float x, float z, T value) {
    const Vec2i cell = ConvertWorldPositionToGridPosition(x, z);
    SetValueUsingGridPosition(cell.x, cell.y, value);
  }

  /// Calls `visit(x, z, value)` for every cell, x ascending and then z.
  template <class Visit>
  void ForEachCell(Visit visit) const {
    for (int x = 0; x < GridSize().x; ++x) {
      for (int z = 0; z < GridSize().y; ++z) visit(x, z, GetCellValueUsingGridPosition(x, z));
    }
  }

 private:
  size_t Offset(int x, int z) const {
    if (!Contains(x, z)) throw std::out_of_range("the cell lies outside the grid");
    return x * GridSize().y + z;
  }

  std::vector<T> matrixCells = std::vector<T>(GridSize().x * GridSize().y);
};

}  // namespace varnokast
