// A feedback delay network: the input is smeared by all-pass stages, then circulates through eight delay lines of
// unrelated lengths that feed one another and lose treble on each pass. Even lines are the left ear, odd the right.

#include "platform/audio/synth/reverb.h"

#include <array>
#include <cmath>

#include "platform/audio/synth/filter.h"

namespace varnokast::synth {
namespace {

class DelayLine {
 public:
  explicit DelayLine(size_t frames) : held(frames) {}

  float Oldest() const { return held[position]; }

  void Push(float sample) {
    held[position] = sample + kDenormalGuard;
    if (++position == held.size()) position = 0;
  }

  float AllPass(float input) {
    constexpr float kFeedback = 0.6f;
    const float fed = input + kFeedback * Oldest();
    const float output = Oldest() - kFeedback * fed;
    Push(fed);
    return output;
  }

 private:
  std::vector<float> held;
  size_t position = 0;
};

}  // namespace

void AddReverb(Pcm& sound, float decay, float mix) {
  constexpr std::array<size_t, 8> kLengths = {1087, 1361, 1607, 1913, 2221, 2549, 2879, 3259};
  constexpr float kBrightness = 0.62f;

  std::array diffusers = {DelayLine(149), DelayLine(211), DelayLine(379), DelayLine(557)};
  std::vector<DelayLine> lines(kLengths.begin(), kLengths.end());
  std::array<float, kLengths.size()> losses, damped{};
  for (size_t i = 0; i < lines.size(); ++i) losses[i] = std::pow(0.001f, kLengths[i] / (decay * kSampleRate));

  for (size_t first = 0; first < sound.samples.size(); first += sound.channels) {
    float* frame = &sound.samples[first];
    float input = 0.5f * (frame[0] + frame[sound.channels - 1]);
    for (DelayLine& diffuser : diffusers) input = diffuser.AllPass(input);

    float sum = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      damped[i] += kBrightness * (lines[i].Oldest() * losses[i] - damped[i]);
      sum += damped[i];
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      lines[i].Push((i & 2 ? input : -input) + damped[i] - sum * 2 / kLengths.size());
      frame[i & (sound.channels - 1)] += damped[i] * mix * 0.25f;
    }
  }
}

}  // namespace varnokast::synth
