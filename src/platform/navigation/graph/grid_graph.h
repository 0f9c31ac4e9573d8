#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/navigation/graph/bit_lines.h"
#include "platform/navigation/graph/region_map.h"

namespace varnokast {

/// A rectangle of nodes, both ends included.
struct NodeRect {
  int xMin = 0;
  int zMin = 0;
  int xMax = -1;
  int zMax = -1;

  /// The nodes whose centres lie inside the box, seen from above.
  static NodeRect Inside(const Bounds& box);

  int Width() const { return xMax - xMin + 1; }
  int Depth() const { return zMax - zMin + 1; }
};

/// What a node held when it was read.
struct GridNode {
  Vec3 position;  ///< its centre, at height 0
  bool walkable = false;
  uint8_t tag = 0;
};

/// Which walkable nodes a nearest-node query accepts.
struct NodeFilter {
  uint32_t tagMask = ~0u;  ///< bit N admits tag N
  float maxDistance = 100.0f;  ///< metres
};

/// The ground as square nodes of 1 m, with its lower corner at the origin: node (x, z) covers [x, x + 1) by [z, z + 1).
/// Outside the grid nothing is walkable and writes are ignored.
class GridGraph {
 public:
  /// How far the centre of a walker stays from an unwalkable node. Below half a node, so every gap can be passed.
  static constexpr float kWallClearance = 0.3f;

  /// Every node starts walkable, with tag 0.
  GridGraph(int width, int depth);

  int Width() const { return width; }
  int Depth() const { return depth; }
  bool Contains(int x, int z) const { return x >= 0 && z >= 0 && x < width && z < depth; }

  std::optional<GridNode> Node(int x, int z) const;
  bool IsWalkable(int x, int z) const { return Contains(x, z) && rows.IsOpen(z, x); }
  bool IsWalkable(Vec2 point) const;
  /// Only the part of the rectangle inside the grid counts: one with no nodes is walkable.
  bool IsWalkable(const NodeRect& area) const;
  std::optional<GridNode> NearestNode(Vec3 point, const NodeFilter& filter = {}) const;

  void SetWalkable(int x, int z, bool walkable);
  void SetWalkable(const NodeRect& area, bool walkable);
  /// Tags are 0 to 31. They mark nodes for `NearestNode` and do not affect paths.
  void SetTag(int x, int z, uint8_t tag);

  /// Changes whenever some node's walkability does.
  uint32_t Revision() const { return revision; }

  /// Whether a square of half-side `margin` can slide from one point to the other over walkable nodes.
  bool IsLineClear(Vec2 from, Vec2 to, float margin) const;
  /// Moves from a walkable point, sliding along whatever is in the way, and returns where that ends.
  Vec2 Slide(Vec2 from, Vec2 offset) const {
    // Most moves are a short step that ends in open ground, where no wall is near enough to hold the centre back: they
    // take the step as it is, which is what the whole slide would come to.
    constexpr float kShortStep = 0.16f;  ///< on each axis, so that the step is shorter than one stride of the slide
    const Vec2 to = from + offset;
    if (std::abs(offset.x) < kShortStep && std::abs(offset.y) < kShortStep && IsOpenAround(to)) return to;
    return SlideInStrides(from, offset);
  }
  /// The point itself, or the closest one in its walkable node that keeps the wall clearance.
  Vec2 KeepClear(Vec2 point) const;
  /// The closest point inside the grid. What is not a number becomes 0.
  Vec2 Clamp(Vec2 point) const;

  const RegionMap& Regions() const;
  const BitLines& Rows() const { return rows; }
  const BitLines& Columns() const { return columns; }

 private:
  NodeRect Clip(const NodeRect& area) const;
  Vec2 SlideInStrides(Vec2 from, Vec2 offset) const;
  /// Whether the point lies in a node that is walkable with all eight of its neighbours.
  bool IsOpenAround(Vec2 point) const {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(width) && point.y < static_cast<float>(depth) &&
           openAround.IsOpen(static_cast<int>(point.y), static_cast<int>(point.x));
  }
  /// Notes again, for the node and its neighbours, whether each is open all around.
  void NoteOpenAround(int x, int z);

  int width;
  int depth;
  BitLines rows;  ///< a line for each z
  BitLines columns;  ///< the same bits, a line for each x
  BitLines openAround;  ///< a line for each z: set where a node and all eight of its neighbours are walkable
  std::vector<uint8_t> tags;
  uint32_t revision = 1;
  mutable RegionMap regions;
  mutable uint32_t regionsRevision = 0;
};

}  // namespace varnokast
