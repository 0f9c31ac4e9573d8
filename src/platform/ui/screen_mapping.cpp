/*
 * Carries points between nested flat frames and the screen through one 3 by 3 matrix. Nested
 * multiplies a child's placement onto it, ToScreen divides by the resulting weight to get pixels,
 * and ToLocal goes back through the inverse.
 */
#include "platform/ui/screen_mapping.h"

#include <glm/matrix.hpp>

namespace varnokast {

ScreenMapping ScreenMapping::Nested(Vec2 origin, float degrees, Vec2 scale) const {
  const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
  // The columns are the images of the X axis, the Y axis and the origin. With 90 degrees and scale
  // (2, 1), the point (1, 0) lands at origin + (0, 2).
  return ScreenMapping(toScreen *
                       glm::mat3(Vec3(axis * scale.x, 0), Vec3(Vec2(-axis.y, axis.x) * scale.y, 0), Vec3(origin, 1)));
}

Vec2 ScreenMapping::ToScreen(Vec2 point) const {
  const Vec3 weighted = toScreen * Vec3(point, 1);
  return Vec2(weighted) / weighted.z;
}

Rect ScreenMapping::ToScreen(const Rect& rect) const {
  Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
    const Vec2 pixel = ToScreen(corner);
    box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
  }
  return box;
}

std::optional<Vec2> ScreenMapping::ToLocal(Vec2 pixel) const {
  if (glm::determinant(toScreen) == 0) return std::nullopt;
  const Vec3 weighted = glm::inverse(toScreen) * Vec3(pixel, 1);
  // This weight is the reciprocal of the point's weight in ToScreen, so it is positive only for
  // points in front.
  return weighted.z > 0 ? std::optional(Vec2(weighted) / weighted.z) : std::nullopt;
}

bool ScreenMapping::IsUprightAt(float pixelsPerPoint) const {
  constexpr float kTolerance = 1e-3f;
  return Distance(toScreen[0], Vec3(pixelsPerPoint, 0, 0)) < kTolerance &&
         Distance(toScreen[1], Vec3(0, pixelsPerPoint, 0)) < kTolerance && toScreen[2].z == 1;
}

}  // namespace varnokast
