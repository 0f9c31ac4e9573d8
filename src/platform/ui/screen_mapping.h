#pragma once

#include <glm/mat3x3.hpp>

#include "platform/base/geometry.h"

namespace varnokast {

/// Maps the points of a flat element to screen pixels and back. It is projective, so it also serves elements that
/// stand in the world.
class ScreenMapping {
 public:
  ScreenMapping() = default;
  /// `toScreen` gives homogeneous pixels, with a weight of 0 or less for what is behind the viewer.
  explicit ScreenMapping(const glm::mat3& toScreen) : toScreen(toScreen) {}

  /// The mapping of a frame that is scaled, turned anticlockwise and then moved within this one.
  ScreenMapping Nested(Vec2 origin, float degrees = 0, Vec2 scale = Vec2(1)) const;

  Vec2 ToScreen(Vec2 point) const;
  /// The upright box around the rectangle as it is seen.
  Rect ToScreen(const Rect& rect) const;
  /// Nothing while the element has no area, as at scale 0.
  std::optional<Vec2> ToLocal(Vec2 pixel) const;

  bool InFront() const { return toScreen[2].z > 0; }
  /// Along X, at the origin.
  float PixelsPerPoint() const { return Distance(ToScreen(Vec2(0, 0)), ToScreen(Vec2(1, 0))); }
  /// Neither turned, mirrored nor in perspective, and at that scale on both axes.
  bool IsUprightAt(float pixelsPerPoint) const;

 private:
  glm::mat3 toScreen{1};
};

}  // namespace varnokast
