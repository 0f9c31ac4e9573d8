#pragma once

#include "platform/base/describe.h"

namespace varnokast {

/// Units that are created as `Passive` get no group.
enum class UnitGroupBehaviour { Agressive, Defensive, Passive };
DESCRIBE_ENUM(UnitGroupBehaviour, Agressive, Defensive, Passive)

}  // namespace varnokast
