/*
 * Answers ray and overlap queries in two steps: the index offers colliders from nearby cells, and
 * the exact shape tests here decide which of them count. The visitor's result steers the search,
 * where true goes on and false ends it. Filling a buffer stops at the first moment it is full,
 * while collecting and ray casting look at everything offered.
 */
#include "platform/physics/physics.h"

#include "platform/physics/collider_index.h"

namespace varnokast {
namespace {

struct Ball {
  Vec3 center;
  float radius;
};

/// Hands each overlapping collider to `take` for as long as it returns true.
template <class Take>
void FindOverlaps(const Ball& ball, LayerMask mask, Take take) {
  Runtime::Current().Get<ColliderIndex>().Search(ball.center, ball.radius, mask, [&](const IndexedCollider& entry) {
    const Solid& solid = entry.solid;
    const float range = solid.radius + ball.radius;
    // The distance between centres is compared squared, without a root. For a box this only tests
    // the sphere round it, which spares most distant boxes the exact test.
    const bool hit = LengthSquared(solid.center - ball.center) <= range * range &&
                     (!solid.isBox || solid.Overlaps(ball.center, ball.radius));
    // A miss must return true as well, or the first one would end the search.
    return !hit || take(entry.collider);
  });
}

template <class Take>
void FindOverlaps(const Bounds& box, LayerMask mask, Take take) {
  // The search looks from above and reaches out along x and z separately, so the larger of the two
  // extents takes in the corners too. Height is left to the exact test.
  const float radius = std::max(box.extents.x, box.extents.z);
  Runtime::Current().Get<ColliderIndex>().Search(box.center, radius, mask, [&](const IndexedCollider& entry) {
    return !entry.solid.Overlaps(box) || take(entry.collider);
  });
}

template <class Volume>
std::span<Collider*> FillBuffer(const Volume& volume, LayerMask mask, std::span<Collider*> buffer) {
  // A hit is written before the count is compared, so an empty buffer has to be turned away first.
  if (buffer.empty()) return buffer;
  size_t count = 0;
  FindOverlaps(volume, mask, [&](Collider* collider) {
    buffer[count++] = collider;
    return count < buffer.size();
  });
  return buffer.first(count);
}

template <class Volume>
std::vector<Collider*> CollectAll(const Volume& volume, LayerMask mask) {
  std::vector<Collider*> hits;
  FindOverlaps(volume, mask, [&](Collider* collider) {
    hits.push_back(collider);
    return true;
  });
  return hits;
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask mask) {
  // Only the part of the ray along the ground matters to the grid: a direction of (0.6, 0.8, 0)
  // over 10 metres reaches 6.
  const float reach = Length(XZ(ray.direction)) * maxDistance;
  std::optional<RayHit> nearest;
  // A vertical ray of endless length gives zero times infinity, which is not a number. It stays
  // above one point, so a reach of 0 is enough.
  Runtime::Current().Get<ColliderIndex>().Search(ray.origin, std::isnan(reach) ? 0 : reach, mask,
                                                 [&](const IndexedCollider& entry) {
                                                   const std::optional<float> distance = entry.solid.Entry(ray);
                                                   if (distance && *distance <= maxDistance) {
                                                     // Each hit lowers the limit for those after it. The
                                                     // search still goes on, because cells come only
                                                     // roughly in order of distance and a later collider
                                                     // may be nearer.
                                                     maxDistance = *distance;
                                                     nearest = {entry.collider, ray.At(*distance), *distance};
                                                   }
                                                   return true;
                                                 });
  return nearest;
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> buffer) {
  return FillBuffer(Ball{center, radius}, mask, buffer);
}

std::span<Collider*> OverlapBox(const Bounds& box, LayerMask mask, std::span<Collider*> buffer) {
  return FillBuffer(box, mask, buffer);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  return CollectAll(Ball{center, radius}, mask);
}

std::vector<Collider*> OverlapBox(const Bounds& box, LayerMask mask) { return CollectAll(box, mask); }

}  // namespace varnokast
