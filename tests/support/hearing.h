#pragma once

// Measurements of sound.

#include "platform/audio/synth/pcm.h"

namespace varnokast {

/// The part of a sound between two times, in seconds.
Pcm Excerpt(const Pcm& sound, float from, float to);

float PeakOf(const Pcm& sound);

/// The amplitude of one frequency in one channel.
float LevelAt(const Pcm& sound, float frequency, int channel = 0);

/// The largest change from one frame to the next. A click shows as one that the wave itself cannot explain.
float LargestStep(const Pcm& sound);

}  // namespace varnokast
