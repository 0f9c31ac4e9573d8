#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/layer.h"

namespace varnokast {

/// Why a building may not stand somewhere, in the order in which it is looked at.
enum class PlacementRefusal : uint8_t { None, OffTheMap, InTheFog, Blocked, NearTheEdge };

struct BuildSystemUtilities {
  static bool IsInsideMap(const Bounds& footprint);
  /// The footprint lies on the map, and on no water or rock. Buildings and resources are not looked at: a site on
  /// which a building comes to stand is refunded.
  static bool IsGroundFreeToBuild(const Bounds& footprint);
  /// The box lies on the map, on walkable ground, clear of the obstacle layers and, on a phone, where it has explored.
  static bool CanBuildInBoundsBecauseThereIsNoObstacles(const Bounds& footprint, LayerMask obstacles, bool isServer) {
    return WhyNotBuildIn(footprint, obstacles, isServer) == PlacementRefusal::None;
  }
  /// The same test, telling what fails first. Unwalkable ground within a few metres of the map's rim counts as the
  /// rim's; anywhere else it blocks.
  static PlacementRefusal WhyNotBuildIn(const Bounds& footprint, LayerMask obstacles, bool isServer);
};

}  // namespace varnokast
