/*
 * Keeps the grids in step with colliders that move, change layer or go away. A change only puts
 * the collider on the stale list, and the next search empties that list by filing each one under
 * its present cell and layer. A collider remembers its bucket and its place there, so it can be
 * overwritten or taken out without a search.
 */
#include "platform/physics/collider_index.h"

#include "platform/base/prefetch.h"
#include "platform/physics/collider.h"

namespace varnokast {

void ColliderIndex::MarkStale(Collider& collider) {
  // The flag keeps a collider that moves several times between searches from being listed twice.
  if (!std::exchange(collider.stale, true)) stale.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
  // The list holds plain pointers, so a collider that leaves must not stay on it.
  if (std::exchange(collider.stale, false)) std::erase(stale, &collider);
  Unfile(collider);
}

Vec2i ColliderIndex::CellOf(Vec2 point) {
  constexpr int kFarthest = 1 << 24;
  // Rounding down keeps cells even across zero: x = -1 falls in cell -1, not 0. The clamp leaves
  // room to add and subtract cells without overflow.
  return glm::clamp(Vec2i(FloorToInt(point.x / kCellSize), FloorToInt(point.y / kCellSize)), -kFarthest, kFarthest);
}

void ColliderIndex::Refresh() {
  // The colliders that moved lie apart on the heap, and so do their objects and the places where they are filed: fetch
  // them a few ahead, the colliders first, then the poses of their objects and their buckets, and last the entries in
  // those buckets that filing them again overwrites.
  constexpr size_t kCollidersAhead = 8, kObjectsAhead = 4, kEntriesAhead = 2;
  const size_t count = stale.size();
  for (size_t index = 0; index < count; ++index) {
    if (index + kCollidersAhead < count) PrefetchLines(stale[index + kCollidersAhead], sizeof(SphereCollider));
    if (index + kObjectsAhead < count) {
      const Collider& ahead = *stale[index + kObjectsAhead];
      ahead.GetObject().Prefetch();
      if (ahead.bucket) __builtin_prefetch(ahead.bucket);
    }
    if (index + kEntriesAhead < count) {
      if (const Collider& ahead = *stale[index + kEntriesAhead]; ahead.bucket)
        PrefetchLines(ahead.bucket->data() + ahead.placeInBucket, sizeof(IndexedCollider));
    }
    Collider& collider = *stale[index];
    collider.stale = false;
    File(collider);
  }
  stale.clear();
}

void ColliderIndex::File(Collider& collider) {
  const Solid solid = collider.WorldSolid();
  const Layer layer = collider.GetObject().GetLayer();
  const int cell = Slot(CellOf(XZ(solid.center)));
  LayerGrid& grid = layers[layer.index];
  // The first use of a layer makes all 4096 buckets and later calls change nothing, so the bucket
  // pointers that colliders hold stay good.
  grid.buckets.resize(layersInCell.size());
  std::vector<IndexedCollider>& bucket = grid.buckets[cell];

  if (collider.bucket != &bucket) {
    // This must come before the new place is noted, as it reads the old bucket, place and layer.
    Unfile(collider);
    collider.bucket = &bucket;
    collider.placeInBucket = bucket.size();
    collider.indexedLayer = layer;
    bucket.emplace_back();
    ++grid.count;
    occupied |= LayerMask(layer).bits;
    layersInCell[cell] |= LayerMask(layer).bits;
  }
  bucket[collider.placeInBucket] = {solid, &collider};
  // The radius only grows while the layer holds colliders. A shrunken one leaves searches wider
  // than needed, but never too narrow.
  grid.largestRadius = std::max(grid.largestRadius, solid.radius);
}

void ColliderIndex::Unfile(Collider& collider) {
  if (!collider.bucket) return;
  std::vector<IndexedCollider>& bucket = *std::exchange(collider.bucket, nullptr);
  // The last entry fills the gap, so its collider has to learn its new place. When the one leaving
  // is itself the last, both assignments change nothing.
  bucket.back().collider->placeInBucket = collider.placeInBucket;
  bucket[collider.placeInBucket] = bucket.back();
  bucket.pop_back();

  // The layer it was filed under counts here, as its object may be on another by now.
  LayerGrid& grid = layers[collider.indexedLayer.index];
  const uint32_t otherLayers = ~LayerMask(collider.indexedLayer).bits;
  if (bucket.empty()) layersInCell[&bucket - grid.buckets.data()] &= otherLayers;
  if (--grid.count > 0) return;
  occupied &= otherLayers;
  grid.largestRadius = 0;
}

}  // namespace varnokast
