#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/layer.h"

namespace varnokast {

struct WrapperDistanceToResourceAround {
  float distance = 0;  ///< metres from the centre of the touched cell
  Vec3 position;
};

/// Whether the cell of that point is explored and has a resource in it, or a resource object within `radius`.
bool GetIfSelectResourceInGround(Vec3 ground, float radius, LayerMask layerMaskResources);

/// The cells and resource objects of the kind that the point's cell holds, nearest first. Objects count within
/// `radius`, and cells within half of it on each axis.
std::vector<WrapperDistanceToResourceAround> GetListResourcesAroundByDistance(Vec3 ground, float radius,
                                                                              LayerMask layerMaskResources);

}  // namespace varnokast
