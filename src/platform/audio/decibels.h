#pragma once

#include <cmath>

namespace varnokast {

/// At this level and below nothing is heard.
inline constexpr float kSilentDecibels = -80;

inline float DecibelsToGain(float decibels) { return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20); }

inline float GainToDecibels(float gain) { return gain <= 0 ? kSilentDecibels : 20 * std::log10(gain); }

}  // namespace varnokast
