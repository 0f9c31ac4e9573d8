#pragma once

#include <optional>

#include "platform/base/geometry.h"

namespace varnokast {

/// A sphere or a turned box, in world space.
struct Solid {
  Vec3 center;
  float radius = 0;  ///< of the sphere, or of the sphere round the box
  bool isBox = false;
  Vec3 extents;
  Quat rotation;

  static Solid Sphere(Vec3 center, float radius) { return {center, radius}; }
  static Solid Box(Vec3 center, Vec3 extents, Quat rotation) {
    return {center, Length(extents), true, extents, rotation};
  }

  /// The point itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;
  bool Overlaps(Vec3 sphereCenter, float sphereRadius) const;
  /// Boxes that only share a face do not overlap, so footprints can stand side by side.
  bool Overlaps(const Bounds& box) const;
  /// How far along the ray it enters. A ray that starts inside never does.
  std::optional<float> Entry(const Ray& ray) const;
};

}  // namespace varnokast
