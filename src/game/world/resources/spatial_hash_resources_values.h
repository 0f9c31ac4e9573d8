#pragma once

#include "game/world/resources/wrapper_sector.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Divides the map into sectors, so that a villager's search for a resource looks at nine of them and not at the whole
/// grid. Changes mark sectors dirty, and those are rebuilt a frame later, once the walkability has caught up.
///
/// There are no sectors until the walkability is ready. An operation on a cell without a sector does nothing.
class SpatialHashResourcesValues : public Component {
 public:
  static constexpr int kCreationOrder = -50;
  static inline Published<SpatialHashResourcesValues> Instance;

  uint8_t SectorSize() const { return sectorSize; }
  const GridXZ<SpatialHashCellValues>& RefGridSpatialHashResourcesValues() const {
    return refGridSpatialHashResourcesValues;
  }
  /// The key of the sector that holds a cell.
  int GetSectorHash(int x, int z) const;
  bool IsPositionValid(int x, int z) const;

  void AddResourceInGathering(int x, int z);
  /// Also gives the cell its kind, and marks its sector dirty.
  void AddResourceInGatheringWithValue(int x, int z, SpatialHashCellValues flag);
  void RemoveResourceInGathering(int x, int z);
  /// Makes the sector if there is none.
  void InsertResource(int x, int z);
  /// Drops the sector with its last available cell.
  void RemoveResource(int x, int z);

  void MarkSectorAsDirty(int key) { hashSetDirtySectors.insert(key); }
  /// Marks the position's sector and the four beside it.
  void UpdateSectorsAroundWorldPosition(Vec3 position);
  void UpdateSector(int key);

  /// The available cells of the kinds in the 3 by 3 sectors round a cell.
  std::vector<Vec2i> GetAvailablePositionsForResource(int x, int z, SpatialHashCellValues flags) const;
  /// The available cells of the cell's own sector.
  std::vector<Vec2i> GetResourcesInSector(int x, int z) const;
  /// The available cells of the 3 by 3 sectors round a cell.
  std::vector<Vec2i> GetNearby(int x, int z) const;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { StartSequence(CouKeepSectors()); }
  Sequence CouKeepSectors();
  WrapperSector& CreateSector(int x, int z);
  WrapperSector* FindSector(int x, int z);
  uint16_t IndexOf(int x, int z) const;

  uint8_t sectorSize = 8;  ///< cells
  OrderedSet<int> hashSetDirtySectors;
  std::unordered_map<int, WrapperSector> sectors;
  GridXZ<SpatialHashCellValues> refGridSpatialHashResourcesValues;

  AUTHORED(SpatialHashResourcesValues, Component, (sectorSize))
};

}  // namespace varnokast
