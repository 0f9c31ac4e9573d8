#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Smooth paths through points that are relative to its object.
class SplineContainer : public Component {
 public:
  std::vector<std::vector<Vec3>> splines;

  /// Metres, in the world.
  float Length(size_t spline) const;
  /// The world point at a fraction of the path's length.
  Vec3 PointAt(size_t spline, float fraction) const;

 private:
  std::vector<Vec3> Trace(size_t spline) const;

  AUTHORED(SplineContainer, Component, (splines))
};

}  // namespace varnokast
