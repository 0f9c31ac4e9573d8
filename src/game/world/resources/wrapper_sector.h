#pragma once

#include "game/world/map/grid_xz.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/base/ordered.h"

namespace varnokast {

/// What a cell holds, and on which of its sides a villager cannot stand.
enum class SpatialHashCellValues : uint8_t {
  None = 0,
  ResourceWood = 1,
  ResourceGold = 2,
  ResourceFood = 4,
  CellRightBlocked = 8,
  CellForwardBlocked = 16,
  CellLeftBlocked = 32,
  CellBackBlocked = 64,
};
DESCRIBE_FLAGS(SpatialHashCellValues, None, ResourceWood, ResourceGold, ResourceFood, CellRightBlocked,
               CellForwardBlocked, CellLeftBlocked, CellBackBlocked)

/// `None` for a type that is no resource.
SpatialHashCellValues SectorFlagOf(NatureResourceType type);

/// A square of cells, and those among them at which a villager could start to gather. Its sets hold cell indexes.
class WrapperSector {
 public:
  OrderedSet<uint16_t> availableResourcesToStartGathering;
  /// These stay available, with the kind that they had, although the resource grid may be empty there.
  OrderedSet<uint16_t> resourcesInGathering;

  WrapperSector(Vec2i corner, int size) : corner(corner), size(size) {}

  /// Reads the nature grids and the walkability again, and writes its cells' flags.
  void RecalculateSector(GridXZ<SpatialHashCellValues>& flags);

 private:
  SpatialHashCellValues CheckBlockedSides(const GridLayoutXZ& layout, Vec2i cell) const;
  bool IsCellBlocked(const GridLayoutXZ& layout, Vec2i cell) const;

  Vec2i corner;
  int size;
};

}  // namespace varnokast
