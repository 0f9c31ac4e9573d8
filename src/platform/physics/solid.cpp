/*
 * Holds the exact shape tests behind the physics queries. Spheres are settled by distances alone.
 * Boxes are handled by turning points and rays into the box's own axes, where its faces lie at
 * plus and minus the extents, or by looking for an axis that separates two boxes.
 */
#include "platform/physics/solid.h"

#include <array>

namespace varnokast {
namespace {

constexpr std::array<Vec3, 3> kWorldAxes{kRight, kUp, kForward};

/// Half the length of the box's shadow on an axis.
float ShadowRadius(const Solid& box, Vec3 axis) { return Dot(glm::abs(Inverse(box.rotation) * axis), box.extents); }

}  // namespace

Vec3 Solid::ClosestPoint(Vec3 point) const {
  if (!isBox) return MoveTowards(center, point, radius);
  return center + rotation * glm::clamp(Inverse(rotation) * (point - center), -extents, extents);
}

bool Solid::Overlaps(Vec3 sphereCenter, float sphereRadius) const {
  // The slack lets a bare touch count despite the rounding of turning a point into the box's axes
  // and back.
  return Distance(ClosestPoint(sphereCenter), sphereCenter) <= sphereRadius + 1e-5f;
}

bool Solid::Overlaps(const Bounds& box) const {
  if (!isBox) return Distance(box.ClosestPoint(center), center) <= radius;

  constexpr float kFaceTolerance = 1e-3f;
  // Two boxes are apart if their shadows on some axis are. The candidates are the three axes of
  // each box and the nine cross products between them.
  const auto separates = [&](Vec3 axis) {
    axis = Normalized(axis);
    // Parallel edges have a zero cross product, which is no axis and is skipped. The tolerance
    // parts boxes that share a face: with half sizes of 0.5 and centres 1 apart, 1.001 exceeds 1.
    return !IsZero(axis) && std::abs(Dot(center - box.center, axis)) + kFaceTolerance >
                                ShadowRadius(*this, axis) + Dot(glm::abs(axis), box.extents);
  };
  for (const Vec3& axis : kWorldAxes) {
    const Vec3 ownAxis = rotation * axis;
    if (separates(axis) || separates(ownAxis)) return false;
    for (const Vec3& other : kWorldAxes) {
      if (separates(Cross(ownAxis, other))) return false;
    }
  }
  return true;
}

std::optional<float> Solid::Entry(const Ray& ray) const {
  if (!isBox) {
    // This is the distance to the point nearest the centre, which holds only for a direction of
    // length 1. A sphere of radius 1 centred 5 ahead is entered at 5 - 1 = 4.
    const float along = Dot(center - ray.origin, ray.direction);
    const float halfChordSquared = radius * radius - LengthSquared(ray.At(along) - center);
    // Written as a negation so that a result that is not a number counts as a miss.
    if (!(halfChordSquared >= 0)) return std::nullopt;
    const float enters = along - std::sqrt(halfChordSquared);
    return enters >= 0 ? std::optional(enters) : std::nullopt;
  }

  const Vec3 origin = Inverse(rotation) * (ray.origin - center);
  const Vec3 direction = Inverse(rotation) * ray.direction;
  float enters = -kInfinity;
  float leaves = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, so it either misses at once or leaves this
    // axis without a say.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > extents[axis]) return std::nullopt;
      continue;
    }
    // The near face is the one the ray meets first. From x = -5 along +x, extents of 1 give -1, so
    // it enters at 4 and leaves at 6.
    const float nearFace = std::copysign(extents[axis], -direction[axis]);
    enters = std::max(enters, (nearFace - origin[axis]) / direction[axis]);
    leaves = std::min(leaves, (-nearFace - origin[axis]) / direction[axis]);
  }
  // The ray is inside only once it has passed all near faces and before it passes any far one.
  return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace varnokast
