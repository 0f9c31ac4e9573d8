/*
 * Turns a list of knots into a world-space polyline, and measures both the length and the points
 * on that same polyline, so the two agree. Nothing is cached: each call traces the path anew.
 */
#include "game/shell/utilities/spline_container.h"

#include <glm/gtx/spline.hpp>

namespace varnokast {

float SplineContainer::Length(size_t spline) const {
  const std::vector<Vec3> points = Trace(spline);
  float length = 0;
  for (size_t index = 1; index < points.size(); ++index) length += Distance(points[index - 1], points[index]);
  return length;
}

Vec3 SplineContainer::PointAt(size_t spline, float fraction) const {
  const std::vector<Vec3> points = Trace(spline);
  float left = Length(spline) * fraction;
  for (size_t index = 1; index < points.size(); ++index) {
    const float step = Distance(points[index - 1], points[index]);
    if (left <= step) return MoveTowards(points[index - 1], points[index], left);
    left -= step;
  }
  // Reached when rounding, or a fraction above 1, leaves some distance after the last piece.
  return points.back();
}

std::vector<Vec3> SplineContainer::Trace(size_t spline) const {
  constexpr int kStepsPerSpan = 12;
  const std::vector<Vec3>& knots = splines.at(spline);
  const int last = static_cast<int>(knots.size()) - 1;
  // The end spans lack an outer neighbour, so the index is held to the list: with 4 knots, -1
  // gives knot 0 and 4 gives knot 3.
  const auto knot = [&](int index) { return GetObject().ToWorld(knots.at(std::min(std::max(index, 0), last))); };
  std::vector<Vec3> points{knot(0)};
  for (int span = 0; span < last; ++span) {
    for (int step = 1; step <= kStepsPerSpan; ++step) {
      const float progress = static_cast<float>(step) / kStepsPerSpan;
      points.push_back(glm::catmullRom(knot(span - 1), knot(span), knot(span + 1), knot(span + 2), progress));
    }
  }
  return points;
}

}  // namespace varnokast
