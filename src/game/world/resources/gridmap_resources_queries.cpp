/*
 * Answers where resources lie, from the value grid, from physics probes for resource objects and
 * from path-finding. The area searches take their candidate cells from `CellsUnder`, which fills
 * one list that they share, and then read each cell's value. The walking search takes its
 * candidates from the sectors instead and has to wait for a path, so it answers through a
 * callback.
 */
#include "game/world/resources/gridmap_resources.h"
#include "game/world/resources/spatial_hash_resources_values.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"

namespace varnokast {

NatureResourceType GridmapResources::ValueAt(Vec2i cell) const {
  return refGridResourcesValues.GetCellValueUsingGridPosition(cell.x, cell.y);
}

Vec3 GridmapResources::CenterOf(Vec2i cell) const {
  return refGridResourcesValues.ConvertGridPositionToWorldPositionCentered(cell.x, cell.y);
}

Vec2i GridmapResources::CellAt(Vec3 position) const {
  return refGridResourcesValues.ConvertWorldPositionToGridPosition(position.x, position.z);
}

// The span looks into a member that the next call clears and refills, although the method is
// const. A loop over it must not call anything that comes back here, and a result that has to last
// must be copied.
std::span<const Vec2i> GridmapResources::CellsUnder(const Bounds& bounds) const {
  listToGetResourcesInBounds.clear();
  refGridResourcesValues.GetCellsGridPositionsInBounds(listToGetResourcesInBounds, bounds);
  return listToGetResourcesInBounds;
}

Ref<SceneObject> GridmapResources::ResourceObjectAt(Vec3 position) const {
  constexpr float kProbeRadius = 0.25f;
  std::array<Collider*, 1> hit{};
  // The array has room for one collider, so with several in reach just one of them is seen.
  if (OverlapSphere(position, kProbeRadius, layerMaskResources, hit).empty()) return {};
  return hit[0]->GetObject();
}

bool GridmapResources::GetIfAnyResourceIsInBounds(const Bounds& bounds) const {
  return GetAnyResourceInListPositions(CellsUnder(bounds));
}

bool GridmapResources::GetAnyResourceInListPositions(std::span<const Vec2i> cells) const {
  return std::ranges::any_of(cells, [this](Vec2i cell) { return ValueAt(cell) != NatureResourceType::None; });
}

// `None` as the type means any resource here. With nothing found, the result is a default position
// paired with `None`, so the second member tells a hit from a miss.
std::pair<Vec3, NatureResourceType> GridmapResources::NearestCell(Vec3 position, float radius,
                                                                  NatureResourceType type) const {
  std::pair nearest(Vec3(), NatureResourceType::None);
  float nearestDistance = kInfinity;
  // The box alone limits the search: no distance is checked against `radius` afterwards.
  for (const Vec2i& cell : CellsUnder({position, Vec3(radius)})) {
    const NatureResourceType value = ValueAt(cell);
    if (value == NatureResourceType::None) continue;
    if (type != NatureResourceType::None && !CheckIfTwoNatureResourceTypeAreTheSame(type, value)) continue;
    const float distance = Distance(position, CenterOf(cell));
    if (distance >= nearestDistance) continue;
    nearestDistance = distance;
    nearest = {CenterOf(cell), value};
  }
  return nearest;
}

Vec3 GridmapResources::GetNatureResourceTypeNearToPosition(Vec3 position, float radius, NatureResourceType type) const {
  // `NearestCell` would read `None` as any resource, so that case is answered here.
  return type == NatureResourceType::None ? Vec3() : NearestCell(position, radius, type).first;
}

std::pair<Vec3, NatureResourceType> GridmapResources::GetAnyResourceMoreNearToPosition(Vec3 position,
                                                                                       float radius) const {
  return NearestCell(position, radius, NatureResourceType::None);
}

void GridmapResources::GetGridPositionsOfAllNatureResourceTypeAroundPosition(std::vector<Vec2i>& found, Vec3 position,
                                                                             float radius,
                                                                             NatureResourceType type) const {
  found.clear();
  for (const Vec2i& cell : CellsUnder({position, Vec3(radius)})) {
    if (CheckIfTwoNatureResourceTypeAreTheSame(type, ValueAt(cell))) found.push_back(cell);
  }
}

// Adds to `found` without clearing it. A cell counts if at least one node beside it can be walked
// on.
void GridmapResources::GetCellsGridPositionsWithValueInBounds(std::vector<Vec2i>& found, const Bounds& bounds,
                                                              NatureResourceType type) const {
  for (const Vec2i& cell : CellsUnder(bounds)) {
    if (CheckIfTwoNatureResourceTypeAreTheSame(type, ValueAt(cell)) &&
        GetIfCellHaveAnyWalkeableCellToNext(Navigation::Instance->Graph(), cell.x, cell.y)) {
      found.push_back(cell);
    }
  }
}

bool GridmapResources::GetIfCellHaveAnyWalkeableCellToNext(const GridGraph& graph, int x, int z) {
  // A cell is two nodes wide, so cell (3, 4) covers nodes (6, 8) to (7, 9). Counted from (6, 8),
  // these offsets are the eight nodes that share an edge with it, such as (8, 8) and (5, 8); the
  // diagonal corners are left out.
  constexpr Vec2i kNodesBeside[] = {{2, 0}, {0, 2}, {-1, 0}, {0, -1}, {2, 1}, {1, 2}, {-1, 1}, {1, -1}};
  const NodeRect nodes = GridMapWalkeability::NodesOfCell(x, z);
  return std::ranges::any_of(
      kNodesBeside, [&](Vec2i offset) { return graph.IsWalkable(nodes.xMin + offset.x, nodes.zMin + offset.y); });
}

void GridmapResources::GetListOfGridPositionsOfNatureResourcesTypeAdjacentsToPosition(std::vector<Vec2i>& found,
                                                                                      Vec3 position,
                                                                                      NatureResourceType type,
                                                                                      bool diagonals) const {
  const auto consider = [&](std::span<const Vec2i> offsets) {
    for (const Vec2i& offset : offsets) {
      // Clamping keeps the lookup on the grid. At an edge several offsets can lead to one cell, so
      // `found` may hold it more than once.
      const Vec2i cell = refGridResourcesValues.Clamp(CellAt(position) + offset);
      if (CheckIfTwoNatureResourceTypeAreTheSame(type, ValueAt(cell))) found.push_back(cell);
    }
  };
  constexpr Vec2i kCorners[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  found.clear();
  consider(kCellAndSides);
  if (diagonals) consider(kCorners);
}

bool GridmapResources::GetIfGridPositionHaveAdjacentPositionEmpty(Vec3 position, int x, int z) const {
  constexpr float kSameCell = 0.1f;
  refGridResourcesValues.ConvertWorldPositionToWorldPositionCentered(position);
  const Vec2i own = CellAt(position);
  // The sum is 1 for the four side cells alone: from (4, 5), cell (5, 5) gives 1, (5, 6) gives 2
  // and (4, 5) itself gives 0. The physics probe stands last, so it runs only when the other tests
  // have passed.
  return std::abs(own.x - x) + std::abs(own.y - z) == 1 && Distance(position, CenterOf(own)) < kSameCell &&
         ValueAt(own) == NatureResourceType::None && !ResourceObjectAt(CenterOf(own));
}

Sequence GridmapResources::CouGetGridPositionOfNatureResourceOfTypeMoreNear(Vec3 position, NatureResourceType type,
                                                                            Listener<Vec3> callback) const {
  constexpr float kLongestWalk = 15.0f;
  refGridResourcesValues.ConvertWorldPositionToWorldPositionCentered(position);
  const Vec2i start = CellAt(position);

  std::vector<Vec3> destinations;
  if (IsResource(type)) {
    for (const Vec2i& cell :
         SpatialHashResourcesValues::Instance->GetAvailablePositionsForResource(start.x, start.y, SectorFlagOf(type))) {
      destinations.push_back(CenterOf(cell));
    }
  }

  const PathRequest path = Navigation::Instance->RequestPathToNearest(position, destinations);
  co_await Until([&path] { return path->IsDone(); });
  // A complete path of 16 is refused as too long, and the callback then gets the same default
  // position as when there is no path. `ChosenTarget` indexes `destinations`, which must keep its
  // order until here.
  const bool found = path->State() == PathState::Complete && path->Length() <= kLongestWalk;
  callback(found ? destinations[path->ChosenTarget()] : Vec3());
}

}  // namespace varnokast
