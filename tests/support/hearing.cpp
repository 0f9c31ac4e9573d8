/*
 * Measures interleaved samples: a frame holds one sample per channel, so neighbouring samples of
 * one channel lie `channels` apart.
 */
#include "support/hearing.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace varnokast {

Pcm Excerpt(const Pcm& sound, float from, float to) {
  const auto at = [&](float time) {
    // A time past the end is cut to the end, so the excerpt comes out shorter or empty.
    return sound.samples.begin() + std::min(FramesIn(time), sound.Frames()) * sound.channels;
  };
  return {sound.channels, {at(from), at(to)}};
}

float PeakOf(const Pcm& sound) {
  float peak = 0;
  for (const float sample : sound.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float LevelAt(const Pcm& sound, float frequency, int channel) {
  constexpr double kTurn = 2 * std::numbers::pi;
  std::complex<double> sum;
  for (size_t frame = 0; frame < sound.Frames(); ++frame) {
    // This fades both ends and averages 1, so a steady wave of amplitude 0.5 sums to about 0.5 *
    // frames / 2, which the return turns back into 0.5.
    const double window = 1 - std::cos(kTurn * frame / sound.Frames());
    sum += std::polar(window, kTurn * frequency * frame / kSampleRate) *
           double{sound.samples[frame * sound.channels + channel]};
  }
  return 2 * std::abs(sum) / sound.Frames();
}

float LargestStep(const Pcm& sound) {
  float step = 0;
  for (size_t i = sound.channels; i < sound.samples.size(); ++i) {
    step = std::max(step, std::abs(sound.samples[i] - sound.samples[i - sound.channels]));
  }
  return step;
}

}  // namespace varnokast
