#pragma once

#include <cstdint>

#include "platform/base/describe.h"

namespace varnokast {

/// What the local player knows of a spot. Queries over an area give the union of its spots, on top of `Clean`.
enum class VisibilityStateInFogWar : uint8_t {
  None = 0,
  HideInFogWar = 1,  ///< never seen
  PartialVisible = 2,  ///< explored
  FullVisible = 4,  ///< in sight now
  Clean = 8,
};
DESCRIBE_FLAGS(VisibilityStateInFogWar, None, HideInFogWar, PartialVisible, FullVisible, Clean)

}  // namespace varnokast
