#pragma once

#include <array>
#include <bit>
#include <vector>

#include "platform/physics/solid.h"
#include "platform/scene/layer.h"

namespace varnokast {

class Collider;

struct IndexedCollider {
  Solid solid;
  Collider* collider;
};

/// A runtime's enabled colliders, in one grid over the ground for each layer. A collider is filed under the cell of its
/// centre alone, so a search reaches out by the largest radius on the layer. The grid repeats, which lets it hold any
/// position. A moved collider is only noted, and filed again when the next search begins.
class ColliderIndex {
 public:
  void MarkStale(Collider& collider);
  void Remove(Collider& collider);

  /// Calls `visit` for every collider that may come within `radius` of the point, seen from above, for as long as it
  /// returns true. Nearer cells come first, so a capped search keeps the colliders that matter most.
  template <class Visit>
  void Search(Vec3 point, float radius, LayerMask mask, Visit visit) {
    Refresh();
    const uint32_t searched = mask.bits & occupied;
    float reach = 0;
    for (uint32_t rest = searched; rest; rest &= rest - 1) {
      reach = std::max(reach, radius + layers[std::countr_zero(rest)].largestRadius);
    }
    if (!searched || !IsFinite(point)) return;

    const Vec2i middle = CellOf(XZ(point));
    const bool everywhere = !(reach < kCellSize * (kCells / 2.0f - 1));
    const Vec2i low = everywhere ? middle - kCells / 2 : CellOf(XZ(point) - reach);
    const Vec2i high = everywhere ? middle + (kCells / 2 - 1) : CellOf(XZ(point) + reach);
    const int lastRing = std::max({middle.x - low.x, middle.y - low.y, high.x - middle.x, high.y - middle.y});
    for (int ring = 0; ring <= lastRing; ++ring) {
      for (int z = std::max(middle.y - ring, low.y); z <= std::min(middle.y + ring, high.y); ++z) {
        const int stride = std::abs(z - middle.y) == ring ? 1 : 2 * ring;
        for (int x = middle.x - ring; x <= std::min(middle.x + ring, high.x); x += stride) {
          if (x < low.x) continue;
          const int cell = Slot({x, z});
          for (uint32_t rest = searched & layersInCell[cell]; rest; rest &= rest - 1) {
            for (const IndexedCollider& entry : layers[std::countr_zero(rest)].buckets[cell]) {
              if (!visit(entry)) return;
            }
          }
        }
      }
    }
  }

 private:
  static constexpr int kCells = 64;
  static constexpr float kCellSize = 4.0f;

  struct LayerGrid {
    std::vector<std::vector<IndexedCollider>> buckets;  ///< empty until the layer is first used
    float largestRadius = 0;
    int count = 0;
  };

  static Vec2i CellOf(Vec2 point);
  static int Slot(Vec2i cell) { return (cell.y & (kCells - 1)) * kCells + (cell.x & (kCells - 1)); }
  void Refresh();
  void File(Collider& collider);
  void Unfile(Collider& collider);

  std::array<LayerGrid, Layer::kLimit> layers;
  std::array<uint32_t, kCells * kCells> layersInCell{};
  uint32_t occupied = 0;
  std::vector<Collider*> stale;
};

}  // namespace varnokast
