#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/layer.h"

namespace varnokast {

struct BuildSystemUtilities {
  static bool IsInsideMap(const Bounds& footprint);
  /// The box lies on the map, on walkable ground, clear of the obstacle layers and, on a phone, where it has explored.
  static bool CanBuildInBoundsBecauseThereIsNoObstacles(const Bounds& footprint, LayerMask obstacles, bool isServer);
};

}  // namespace varnokast
