#pragma once

#include "platform/base/math.h"

namespace varnokast {

/// A quadratic curve whose control point lies `height` above the middle. Progress runs from 0 to 1.
struct FlightArc {
  Vec3 start;
  Vec3 end;
  float height = 0;

  Vec3 At(float progress) const {
    return Lerp(Lerp(start, Control(), progress), Lerp(Control(), end, progress), progress);
  }
  Quat FacingAt(float progress) const { return LookRotation(Lerp(Control() - start, end - Control(), progress)); }

 private:
  Vec3 Control() const { return (start + end) / 2.0f + kUp * height; }
};

}  // namespace varnokast
