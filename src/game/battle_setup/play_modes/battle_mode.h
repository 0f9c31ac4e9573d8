#pragma once

#include <cstdint>

#include "platform/base/describe.h"

namespace varnokast {

/// A battle has one of these; what applies to several modes is set up with their union.
enum class BattleMode : uint8_t {
  None = 0,
  Battle1vs1 = 1,
  Battle2vs2 = 2,
  BattlePvpAll = 4,
  BattleRoyal = 8,
  BattleCustom = 16,
  BattleCampaign = 32,
  BattleModePainterMap = 64,
  BattleModeSpectator = 128,
};
DESCRIBE_FLAGS(BattleMode, None, Battle1vs1, Battle2vs2, BattlePvpAll, BattleRoyal, BattleCustom, BattleCampaign,
               BattleModePainterMap, BattleModeSpectator)

}  // namespace varnokast
