/*
 * Surveys the navigation grid once, keeps its blocked cells in a Fenwick tree and logs how many
 * corners have room for a building. SetObstacle is the one writer of both grid and tree, and
 * CanBuild reads only the tree.
 */
#include "game/core/diagnostics/building_placement_probe.h"

#include "platform/navigation/navigation.h"

namespace varnokast {

bool BuildingPlacementProbe::CanBuild(int x, int z, int size) const {
  // Subtracting from kSide keeps x + size from overflowing: at x = 158, size 4 exceeds the 2 left.
  if (x < 0 || z < 0 || size < 0 || size > kSide - std::max(x, z)) return false;
  return CountBelow(x + size, z + size) - CountBelow(x, z + size) - CountBelow(x + size, z) + CountBelow(x, z) == 0;
}

void BuildingPlacementProbe::RemoveObstacle(int x, int z) {
  if (x < 0 || z < 0 || x >= kSide || z >= kSide) return;
  SetObstacle(x, z, false);
  CollectFreePlaces();
}

Sequence BuildingPlacementProbe::CouSurvey() {
  co_await Until([] { return static_cast<bool>(Navigation::Instance); });
  // Time for the map to block its nodes.
  co_await Seconds(5);
  const GridGraph& graph = Navigation::Instance->Graph();
  for (int x = 0; x < kSide; ++x) {
    for (int z = 0; z < kSide; ++z) SetObstacle(x, z, !graph.IsWalkable(x, z));
  }
  CollectFreePlaces();
}

void BuildingPlacementProbe::SetObstacle(int x, int z, bool present) {
  // Without this return a repeated call would count the same obstacle twice.
  if (obstacles[x * kSide + z] == present) return;
  obstacles[x * kSide + z] = present;
  // Adding the lowest set bit visits each node that covers the cell: x = 4 gives columns 5, 6, 8,
  // 16 and so on to 128.
  for (int column = x + 1; column <= kSide; column += column & -column) {
    for (int row = z + 1; row <= kSide; row += row & -row) sums[column * (kSide + 1) + row] += present ? 1 : -1;
  }
}

void BuildingPlacementProbe::CollectFreePlaces() {
  for (int x = 0; x < kSide; ++x) {
    for (int z = 0; z < kSide; ++z) {
      if (CanBuild(x, z, kBuildingSide)) freePlaces[x * kSide + z] = true;
    }
  }
  Log("H:{}", FreePlaceCount());
}

int BuildingPlacementProbe::CountBelow(int x, int z) const {
  int count = 0;
  // Dropping the lowest set bit splits the range: 13 goes to 12, 8, then 0.
  for (int column = x; column > 0; column -= column & -column) {
    for (int row = z; row > 0; row -= row & -row) count += sums[column * (kSide + 1) + row];
  }
  return count;
}

}  // namespace varnokast
