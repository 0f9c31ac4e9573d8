#pragma once

#include <optional>

#include "platform/base/describe.h"
#include "platform/base/math.h"

namespace varnokast {

/// An axis-aligned box. Its faces belong to it.
struct Bounds {
  Vec3 center;
  Vec3 extents;  ///< half the size

  static Bounds FromSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }
  static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.0f; }

  bool Contains(Vec3 point) const { return Intersects({point, {}}); }
  bool Intersects(const Bounds& other) const {
    const Vec3 gap = glm::abs(center - other.center) - extents - other.extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
  }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

  void Enclose(Vec3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }
  /// Adds to the size, half on each side.
  void Expand(Vec3 amount) { extents += amount * 0.5f; }

  bool operator==(const Bounds&) const = default;
  RECORD(Bounds, (center, extents))
};

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  bool operator==(const Rect&) const = default;
  RECORD(Rect, (min, max))
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< of unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The points for which `Dot(point, normal) + distance` is 0. Left as it starts, it is the ground.
struct Plane {
  Vec3 normal = kUp;
  float distance = 0;

  static Plane Through(Vec3 point, Vec3 normal) { return {Normalized(normal), -Dot(Normalized(normal), point)}; }

  /// Where along the ray's line the plane lies: negative behind the origin, 0 for a parallel ray.
  float DistanceAlong(const Ray& ray) const {
    const float slope = Dot(ray.direction, normal);
    if (std::abs(slope) < 8 * std::numeric_limits<float>::min()) return 0;
    return (-Dot(ray.origin, normal) - distance) / slope;
  }

  /// Where the ray meets the plane, if it points at it.
  std::optional<Vec3> Hit(const Ray& ray) const {
    const float along = DistanceAlong(ray);
    return along > 0 ? std::optional(ray.At(along)) : std::nullopt;
  }
};

}  // namespace varnokast
