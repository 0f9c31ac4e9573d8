/*
 * Keeps, for each sector of the map, the cells where gathering can start, and answers searches
 * from those sets. A coroutine builds the sectors once the walkability is ready; after that it
 * waits for dirty marks, flushes the graph work, lets a frame pass and rebuilds the marked
 * sectors. Adding and removing change a sector's sets at once, but a rebuild works out the
 * available set anew from the grids and the cells in gathering.
 */
#include "game/world/resources/spatial_hash_resources_values.h"

#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/navigation/navigation.h"

namespace varnokast {

Sequence SpatialHashResourcesValues::CouKeepSectors() {
  co_await Until(
      [] { return GridMapWalkeability::Instance && GridMapWalkeability::Instance->GridMapWalkeabilityReady(); });
  // With a step of 0 the loops below would never advance.
  if (sectorSize == 0) co_return;
  const Vec2i size = refGridSpatialHashResourcesValues.GridSize();
  for (int x = 0; x < size.x; x += sectorSize) {
    for (int z = 0; z < size.y; z += sectorSize) CreateSector(x, z);
  }

  while (true) {
    co_await EndOfFrame();
    if (hashSetDirtySectors.empty()) continue;
    // Only the marks made so far: a later one belongs to a change that the graph has not taken yet.
    const OrderedSet<int> dirty = std::exchange(hashSetDirtySectors, {});
    Navigation::Instance->FlushWork();
    co_await NextFrame();
    for (const int key : dirty) UpdateSector(key);
  }
}

// Rounds down to the sector's corner: with a size of 8, cell (13, 20) gives (8, 16). `try_emplace`
// keeps a sector that already has this key, along with its cells in gathering.
WrapperSector& SpatialHashResourcesValues::CreateSector(int x, int z) {
  const Vec2i corner(x - x % sectorSize, z - z % sectorSize);
  WrapperSector& sector = sectors.try_emplace(GetSectorHash(x, z), corner, sectorSize).first->second;
  sector.RecalculateSector(refGridSpatialHashResourcesValues);
  return sector;
}

int SpatialHashResourcesValues::GetSectorHash(int x, int z) const {
  const int64_t size = std::max<int>(sectorSize, 1);
  // With a size of 8, cell (13, 20) has sector numbers 1 and 2, so its key is 73856093 ^ 38699326
  // = 103314787. The products are made in 64 bits and then wrapped, because signed overflow of an
  // `int` is undefined. Division cuts towards zero, so -7 to -1 would share a number with sector
  // 0; `FindSector` therefore also checks that the cell is on the grid.
  return Wrap<int32_t>(x / size * 73856093) ^ Wrap<int32_t>(z / size * 19349663);
}

bool SpatialHashResourcesValues::IsPositionValid(int x, int z) const {
  const Vec2i limit = refGridSpatialHashResourcesValues.GridSize() * 2;
  return x >= 0 && z >= 0 && x < limit.x && z < limit.y;
}

WrapperSector* SpatialHashResourcesValues::FindSector(int x, int z) {
  const auto sector = sectors.find(GetSectorHash(x, z));
  return sector != sectors.end() && refGridSpatialHashResourcesValues.Contains(x, z) ? &sector->second : nullptr;
}

uint16_t SpatialHashResourcesValues::IndexOf(int x, int z) const {
  return refGridSpatialHashResourcesValues.GetIndexCellUsingGridPosition(x, z);
}

void SpatialHashResourcesValues::AddResourceInGathering(int x, int z) {
  if (WrapperSector* sector = FindSector(x, z)) sector->resourcesInGathering.insert(IndexOf(x, z));
}

void SpatialHashResourcesValues::AddResourceInGatheringWithValue(int x, int z, SpatialHashCellValues flag) {
  if (!FindSector(x, z)) return;
  // The kind has to be in the grid before the rebuild, which takes a gathering cell's kind from
  // here and not from the resource grid. The side bits that this write replaces are worked out
  // again then.
  refGridSpatialHashResourcesValues.SetValueUsingGridPosition(x, z, flag);
  AddResourceInGathering(x, z);
  MarkSectorAsDirty(GetSectorHash(x, z));
}

void SpatialHashResourcesValues::RemoveResourceInGathering(int x, int z) {
  if (WrapperSector* sector = FindSector(x, z)) sector->resourcesInGathering.erase(IndexOf(x, z));
}

void SpatialHashResourcesValues::InsertResource(int x, int z) {
  if (!refGridSpatialHashResourcesValues.Contains(x, z)) return;
  WrapperSector* sector = FindSector(x, z);
  (sector ? *sector : CreateSector(x, z)).availableResourcesToStartGathering.insert(IndexOf(x, z));
}

void SpatialHashResourcesValues::RemoveResource(int x, int z) {
  WrapperSector* sector = FindSector(x, z);
  if (!sector) return;
  sector->availableResourcesToStartGathering.erase(IndexOf(x, z));
  if (sector->availableResourcesToStartGathering.empty()) sectors.erase(GetSectorHash(x, z));
  // The sector may have been erased by now, so `sector` must not be used here. The sectors beside
  // it are marked too, because a freed cell can open a side of a cell across the border.
  UpdateSectorsAroundWorldPosition(refGridSpatialHashResourcesValues.ConvertGridPositionToWorldPositionCentered(x, z));
}

void SpatialHashResourcesValues::UpdateSectorsAroundWorldPosition(Vec3 position) {
  constexpr Vec2i kOwnAndSides[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const Vec2i own = refGridSpatialHashResourcesValues.ConvertWorldPositionToGridPosition(position.x, position.z);
  for (const Vec2i& offset : kOwnAndSides) {
    const Vec2i cell = own + offset * static_cast<int>(sectorSize);
    // Past the far edge this can mark keys that have no sector; `UpdateSector` passes over them.
    if (cell.x >= 0 && cell.y >= 0) MarkSectorAsDirty(GetSectorHash(cell.x, cell.y));
  }
}

void SpatialHashResourcesValues::UpdateSector(int key) {
  const auto sector = sectors.find(key);
  if (sector != sectors.end()) sector->second.RecalculateSector(refGridSpatialHashResourcesValues);
}

std::vector<Vec2i> SpatialHashResourcesValues::GetAvailablePositionsForResource(int x, int z,
                                                                                SpatialHashCellValues flags) const {
  Log("30");
  const int size = std::max<int>(sectorSize, 1);
  // Starting from the sector's corner matters at the low edge. From x = 3 and a size of 8, the
  // column to the left is 0 - 8 = -8, which lies in no sector; 3 - 8 = -5 would divide to 0 and
  // list the first sector twice.
  std::vector<Vec2i> cells = GetNearby(x / size * size, z / size * size);
  std::erase_if(cells, [&](Vec2i cell) {
    return !HasAny(refGridSpatialHashResourcesValues.GetCellValueUsingGridPosition(cell.x, cell.y), flags);
  });
  return cells;
}

std::vector<Vec2i> SpatialHashResourcesValues::GetResourcesInSector(int x, int z) const {
  std::vector<Vec2i> cells;
  if (const auto sector = sectors.find(GetSectorHash(x, z)); sector != sectors.end()) {
    for (const uint16_t index : sector->second.availableResourcesToStartGathering) {
      cells.push_back(refGridSpatialHashResourcesValues.GetCellPositionGridFromIndex(index));
    }
  }
  return cells;
}

std::vector<Vec2i> SpatialHashResourcesValues::GetNearby(int x, int z) const {
  std::vector<Vec2i> cells;
  for (int column = -1; column <= 1; ++column) {
    for (int row = -1; row <= 1; ++row) {
      std::ranges::copy(GetResourcesInSector(x + column * sectorSize, z + row * sectorSize), std::back_inserter(cells));
    }
  }
  return cells;
}

}  // namespace varnokast
