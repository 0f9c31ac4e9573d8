#pragma once

#include <vector>

#include "platform/base/math.h"

namespace varnokast {

enum class PathState {
  Pending,  ///< not searched yet
  Complete,  ///< ends at the target, or as near to an unwalkable target as walkable ground comes
  Partial,  ///< the target is cut off: ends at the nearest point that can be reached
  Failed,  ///< there is no target, or no walkable ground
};

/// The outcome of a search, on the ground plane: a point's y is the world's z.
struct Route {
  PathState state = PathState::Pending;
  std::vector<Vec2> points;  ///< the start, the corners and the end
  float length = 0;  ///< metres
  int target = -1;  ///< which target a complete route leads to
};

}  // namespace varnokast
