#pragma once

#include <cstddef>
#include <vector>

namespace varnokast {

inline constexpr int kSampleRate = 44100;

/// Sound as samples in [-1, 1] at `kSampleRate`, with the channels interleaved.
struct Pcm {
  int channels = 1;
  std::vector<float> samples;

  size_t Frames() const { return samples.size() / channels; }
};

inline size_t FramesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

}  // namespace varnokast
