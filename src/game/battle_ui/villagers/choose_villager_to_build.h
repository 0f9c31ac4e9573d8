#pragma once

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace varnokast {

class UnitVillager;

/// The nearest villager of that seat who is idle, walking, gathering or patrolling. Unless the settings say that only
/// distance counts, an idle one is preferred however far he is. Empty when there is none.
Ref<UnitVillager> ChooseVillagerToBuild(uint8_t playerIdCount, Vec3 place);

}  // namespace varnokast
