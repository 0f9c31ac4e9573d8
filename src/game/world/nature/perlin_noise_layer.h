#pragma once

#include "platform/base/describe.h"
#include "platform/base/random.h"

namespace varnokast {

struct PerlinNoiseLayer {
  Vec2 perlinNoiseSizeXZ{0.1f};  ///< frequency along X and along Z
  float filterExponent = 1;

  /// From 0 to 1.
  float GetValueAtWorldPosition(float x, float z) const {
    return std::pow(Clamp01(Noise(x * perlinNoiseSizeXZ.x, z * perlinNoiseSizeXZ.y)), filterExponent);
  }

  RECORD(PerlinNoiseLayer, (perlinNoiseSizeXZ, filterExponent))
};

}  // namespace varnokast
