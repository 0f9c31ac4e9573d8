#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace varnokast {

/// A small seeded generator (PCG32) that gives the same numbers on every machine. Not for secrets.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t Bits();
  /// From 0 up to but not including 1.
  float Value();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  uint64_t state = 0;
};

/// Smooth gradient noise from about 0 to 1, with features one unit wide.
float Noise(float x, float y);

}  // namespace varnokast
