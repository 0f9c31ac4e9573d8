/*
 * Lifts the route's flat points into the world, from start to end.
 */
#include "platform/navigation/path.h"

namespace varnokast {

std::vector<Vec3> Path::Points() const {
  std::vector<Vec3> points;
  for (const Vec2& point : route.points) points.push_back(FromXZ(point));
  return points;
}

}  // namespace varnokast
