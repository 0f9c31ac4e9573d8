/*
 * Holds the ground's walkability as bits and answers point, line and movement queries from them.
 * After construction, walkability changes only in the single-node `SetWalkable`, which keeps
 * `rows`, `columns` and `openAround` in agreement and raises `revision`, by which `Regions` tells
 * that its map is out of date. Line tests read whole runs from `rows` or `columns`, and slides are
 * built from short strides that `KeepClear` corrects.
 */
#include "platform/navigation/graph/grid_graph.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/graph/ring_scan.h"

namespace varnokast {

NodeRect NodeRect::Inside(const Bounds& box) {
  // Node n has its centre at n + 0.5. A box from 1.2 to 3.4 thus gives nodes 1 to 2, while one
  // from 1.6 to 2.4 holds no centre and gives the empty range 2 to 1.
  const Vec3 low = box.Min() - 0.5f;
  const Vec3 high = box.Max() - 0.5f;
  return {CeilToInt(low.x), CeilToInt(low.z), FloorToInt(high.x), FloorToInt(high.z)};
}

GridGraph::GridGraph(int width, int depth)
    : width(width),
      depth(depth),
      rows(width, depth),
      columns(depth, width),
      openAround(width, depth),
      tags(static_cast<size_t>(width) * depth) {
  // Inside, every node starts open all around: only those along the edge have a neighbour outside.
  for (int x = 0; x < width; ++x) {
    openAround.Set(0, x, false);
    openAround.Set(depth - 1, x, false);
  }
  for (int z = 0; z < depth; ++z) {
    openAround.Set(z, 0, false);
    openAround.Set(z, width - 1, false);
  }
}

std::optional<GridNode> GridGraph::Node(int x, int z) const {
  if (!Contains(x, z)) return std::nullopt;
  return GridNode{FromXZ(Vec2(x, z) + 0.5f), rows.IsOpen(z, x), tags[z * width + x]};
}

bool GridGraph::IsWalkable(Vec2 point) const {
  return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(width) && point.y < static_cast<float>(depth) &&
         rows.IsOpen(static_cast<int>(point.y), static_cast<int>(point.x));
}

bool GridGraph::IsWalkable(const NodeRect& area) const {
  const NodeRect inside = Clip(area);
  if (inside.xMin > inside.xMax) return true;
  for (int z = inside.zMin; z <= inside.zMax; ++z) {
    if (!rows.IsRunOpen(z, inside.xMin, inside.xMax)) return false;
  }
  return true;
}

std::optional<GridNode> GridGraph::NearestNode(Vec3 point, const NodeFilter& filter) const {
  const Vec2 target = XZ(point);
  std::optional<GridNode> nearest;
  float reach = filter.maxDistance;
  ScanRings(*this, Clamp(target), reach, [&](int x, int z) {
    if (!rows.IsOpen(z, x) || !(filter.tagMask >> tags[z * width + x] & 1)) return;
    const float distance = Distance(target, Vec2(x, z) + 0.5f);
    if (distance >= reach) return;
    reach = distance;
    nearest = Node(x, z);
  });
  return nearest;
}

void GridGraph::SetWalkable(int x, int z, bool walkable) {
  // An unchanged node must not raise `revision`, since a new one makes the crowd check its routes
  // again.
  if (!Contains(x, z) || rows.IsOpen(z, x) == walkable) return;
  rows.Set(z, x, walkable);
  columns.Set(x, z, walkable);
  NoteOpenAround(x, z);
  ++revision;
}

void GridGraph::NoteOpenAround(int x, int z) {
  for (int nodeZ = std::max(z - 1, 0); nodeZ <= std::min(z + 1, depth - 1); ++nodeZ) {
    for (int nodeX = std::max(x - 1, 0); nodeX <= std::min(x + 1, width - 1); ++nodeX) {
      bool open = true;
      // At the grid's edge this reads the closed border, so edge nodes never count as open all
      // around.
      for (int aroundZ = nodeZ - 1; aroundZ <= nodeZ + 1; ++aroundZ)
        open &= rows.IsRunOpen(aroundZ, nodeX - 1, nodeX + 1);
      openAround.Set(nodeZ, nodeX, open);
    }
  }
}

void GridGraph::SetWalkable(const NodeRect& area, bool walkable) {
  const NodeRect inside = Clip(area);
  for (int z = inside.zMin; z <= inside.zMax; ++z) {
    for (int x = inside.xMin; x <= inside.xMax; ++x) SetWalkable(x, z, walkable);
  }
}

void GridGraph::SetTag(int x, int z, uint8_t tag) {
  // Keeps the shift in `NearestNode` within the mask's 32 bits: 33 is stored as 1.
  if (Contains(x, z)) tags[z * width + x] = tag & 31;
}

bool GridGraph::IsLineClear(Vec2 from, Vec2 to, float margin) const {
  const Vec2 low = glm::min(from, to) - margin;
  const Vec2 high = glm::max(from, to) + margin;
  if (!(low.x >= 0 && low.y >= 0 && high.x < static_cast<float>(width) && high.y < static_cast<float>(depth))) {
    return false;
  }

  // Tests one run of nodes for each line crossed, in whichever direction crosses fewer lines.
  const bool steep = high.y - low.y > high.x - low.x;
  const BitLines& lines = steep ? columns : rows;
  if (steep) {
    from = {from.y, from.x};
    to = {to.y, to.x};
  }
  if (from.y > to.y) std::swap(from, to);
  const bool level = to.y - from.y < 1e-4f;
  const float slope = level ? 0 : (to.x - from.x) / (to.y - from.y);
  const int lastLine = static_cast<int>(to.y + margin);
  for (int line = static_cast<int>(from.y - margin); line <= lastLine; ++line) {
    const float enters = static_cast<float>(line) - margin;
    const float leaves = static_cast<float>(line + 1) + margin;
    const float first = enters <= from.y ? from.x : from.x + (enters - from.y) * slope;
    const float last = level || leaves >= to.y ? to.x : from.x + (leaves - from.y) * slope;
    if (!lines.IsRunOpen(line, static_cast<int>(std::min(first, last) - margin),
                         static_cast<int>(std::max(first, last) + margin))) {
      return false;
    }
  }
  return true;
}

Vec2 GridGraph::SlideInStrides(Vec2 from, Vec2 offset) const {
  // A stride shorter than the clearance cannot carry the centre into a wall.
  constexpr float kStride = kWallClearance * 0.8f;
  const int strides = 1 + static_cast<int>(Length(offset) / kStride);
  offset /= static_cast<float>(strides);
  // An offset of 0.5 m makes three strides. Each starts where the last was pushed clear, so
  // movement into a wall is lost while that along it goes on.
  for (int stride = 0; stride < strides && IsWalkable(from + offset); ++stride) from = KeepClear(from + offset);
  return from;
}

Vec2 GridGraph::KeepClear(Vec2 point) const {
  const int x = static_cast<int>(point.x);
  const int z = static_cast<int>(point.y);
  const Vec2 centre = Vec2(x, z) + 0.5f;
  // The clearance is below half a node, so only the nearer wall on each axis, and the corner
  // between them, can be too close.
  const int sideX = point.x < centre.x ? -1 : 1;
  const int sideZ = point.y < centre.y ? -1 : 1;
  const Vec2 side(sideX, sideZ);
  const Vec2 corner = centre + side * 0.5f;
  const Vec2 gap = glm::abs(corner - point);

  const bool wallX = !rows.IsOpen(z, x + sideX);
  const bool wallZ = !rows.IsOpen(z + sideZ, x);
  if (wallX && gap.x < kWallClearance) point.x = corner.x - side.x * kWallClearance;
  if (wallZ && gap.y < kWallClearance) point.y = corner.y - side.y * kWallClearance;
  // A wall at either side already keeps the point 0.3 m from the corner, so the corner counts only
  // when both sides are open.
  if (wallX || wallZ || rows.IsOpen(z + sideZ, x + sideX)) return point;

  // A nearer point is pushed straight away from the corner: gaps of 0.03 and 0.04 become 0.18 and
  // 0.24.
  if (Length(gap) >= kWallClearance) return point;
  // The floor keeps a point on the node's very edge from being rounded into the next node.
  return corner - side * Normalized(glm::max(gap, 1e-3f)) * kWallClearance;
}

Vec2 GridGraph::Clamp(Vec2 point) const {
  const auto clamp = [](float value, int size) {
    return value > 0 ? std::min(value, static_cast<float>(size) - 1e-3f) : 0.0f;
  };
  return {clamp(point.x, width), clamp(point.y, depth)};
}

const RegionMap& GridGraph::Regions() const {
  // However many nodes changed, one rebuild catches up. A map returned earlier is this same
  // object, and shows the changes only after the next call.
  if (regionsRevision != revision) regions.Rebuild(rows, width, depth);
  regionsRevision = revision;
  return regions;
}

// An area wholly outside comes out with a minimum above its maximum, which the loops over it take
// as empty.
NodeRect GridGraph::Clip(const NodeRect& area) const {
  return {std::max(area.xMin, 0), std::max(area.zMin, 0), std::min(area.xMax, width - 1),
          std::min(area.zMax, depth - 1)};
}

}  // namespace varnokast
