#pragma once

// Queries over the current runtime's enabled colliders. They see every change made before the call. The pointers that
// they give are good until the end of the frame: keep a Ref for longer.

#include <span>

#include "platform/physics/collider.h"

namespace varnokast {

struct RayHit {
  Collider* collider;
  Vec3 point;
  float distance;
};

/// The nearest collider that the ray enters.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask mask);

/// Fills the front of `buffer`, roughly nearest first, and gives that part of it. What does not fit is left out.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> buffer);
std::span<Collider*> OverlapBox(const Bounds& box, LayerMask mask, std::span<Collider*> buffer);

/// Every hit, for queries that are too rare to keep a buffer.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask);
std::vector<Collider*> OverlapBox(const Bounds& box, LayerMask mask);

}  // namespace varnokast
