#pragma once

#include <span>

#include "platform/base/math.h"
#include "platform/base/ordered.h"

namespace varnokast {

struct BattleFormations {
  /// Each unit's offset from the point of an order. Given the rotation that looks from the group at that point, the
  /// first row lies beyond it and a last, shorter row on the near side.
  static OrderedMap<uint16_t, Vec3> FormationSquare(std::span<const uint16_t> ids, Quat rotation, float spacingX = 1.1f,
                                                    float spacingZ = 1.1f, int rowSize = 7);
};

}  // namespace varnokast
