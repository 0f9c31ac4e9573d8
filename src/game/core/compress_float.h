#pragma once

#include "platform/base/math.h"

namespace varnokast {

/// The wire form of a position: x in the high 16 bits and z in the low, in hundredths of a metre. It truncates, and
/// wraps outside -327.68 to 327.67 for x and 0 to 655.35 for z.
struct CompressFloat {
  static int32_t CompressPositionXZ(float x, float z) {
    const auto hundredths = [](float metres) -> uint32_t {
      return std::isfinite(metres * 100) ? Wrap<uint16_t>(TruncateToInt(metres * 100)) : 0;
    };
    return Wrap<int32_t>(hundredths(x) << 16 | hundredths(z));
  }

  /// The x and z.
  static Vec2 DecompressPositionXZ(int32_t packed) { return Vec2(packed >> 16, packed & 0xFFFF) / 100.0f; }
};

}  // namespace varnokast
