#pragma once

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/pcm.h"
#include "platform/base/math.h"

namespace varnokast::synth {

/// Added to what a feedback path holds, so that its tail never decays into slow denormal numbers.
inline constexpr float kDenormalGuard = 1e-18f;

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  static constexpr float kFlat = 0.707f;  ///< the highest resonance that gives no peak

  struct Output {
    float low, band, high;
  };

  void Tune(float frequency, float resonance = kFlat) {
    const float slope = std::tan(kPi * std::clamp(frequency / kSampleRate, 1e-4f, 0.45f));
    damping = 1 / resonance;
    direct = 1 / (1 + slope * (slope + damping));
    once = slope * direct;
    twice = slope * once;
  }

  Output Step(float input) {
    const float difference = input - lowState + kDenormalGuard;
    const float band = direct * bandState + once * difference;
    const float low = lowState + once * bandState + twice * difference;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return {low, damping * band, input - damping * band - low};
  }

 private:
  float damping = 1, direct = 1, once = 0, twice = 0;
  float bandState = 0, lowState = 0;
};

}  // namespace varnokast::synth
