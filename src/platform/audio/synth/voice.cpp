/*
 * Renders one sounding of a voice by passing a single buffer through a chain: noise or a sum of
 * partials, then optional vowel resonances, up to three swept filters, and finally the envelope
 * and tremolo. The paths for pitch, vowels and filters all run over the same glide time. Pitch and
 * filter settings are worked out once per block of frames and held in between.
 */
#include "platform/audio/synth/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "platform/audio/synth/filter.h"
#include "platform/base/math.h"

namespace varnokast::synth {
namespace {

constexpr float kTurn = 2 * kPi;
// exp(-6.9078) is 0.001, so a level falling by exp(-kSixtyDecibels * t / decay) is down to a
// thousandth when t reaches decay.
constexpr float kSixtyDecibels = 6.9078f;  ///< as a natural logarithm
constexpr size_t kFramesPerTuning = 32;

/// The value at `progress` in [0, 1] of a line through evenly spaced points.
float Along(std::span<const float> points, float progress) {
  // There must be at least one point, or the size minus one wraps round. With three points,
  // progress 0.75 gives place 1.5, halfway between the second and the third.
  const float place = std::clamp(progress, 0.0f, 1.0f) * (points.size() - 1);
  const size_t before = static_cast<size_t>(place);
  return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - before);
}

/// A falling ramp whose jump is rounded over two samples, which removes most of the aliasing.
float SmoothSaw(float phase, float step) {
  float value = 1 - 2 * phase;
  // The two corrections bring both sides of the jump to 0: at phase 0 the value is 1 - 1, and just
  // below phase 1 it is -1 + 1.
  if (phase < step) value -= (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) value += (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return value;
}

class VoiceRenderer {
 public:
  // Members are initialised in the order of their declaration, so releaseTime must stay declared
  // before glideTime and samples, which are worked out from it. Without a glide of its own, a
  // voice spreads its paths up to the middle of its decay.
  VoiceRenderer(const SoundVoice& voice, float ratio, float noteLength)
      : voice(voice),
        ratio(ratio),
        releaseTime(voice.sustain ? std::max(voice.attack, noteLength) : voice.attack + voice.hold),
        glideTime(voice.glide > 0 ? voice.glide : releaseTime + voice.decay / 2),
        samples(FramesIn(releaseTime + voice.decay)) {}

  // Gives its buffer away, so it can be called only on a renderer that is being discarded. Shape
  // has to come last, since the filters would alter the envelope and the peak that it sets.
  std::vector<float> Render(Random& random) && {
    if (voice.wave == SoundWave::Noise) {
      for (float& sample : samples) sample = random.Range(-1.0f, 1.0f);
    } else {
      AddPartials(random);
    }
    if (!voice.vowels.empty()) Speak();
    Sweep(voice.band, ratio, voice.resonance, &Filter::Output::band);
    // The cutoffs follow the pitch by half as many octaves: at a ratio of 4 the band above moves
    // up fourfold, these only twofold.
    Sweep(voice.lowpass, std::sqrt(ratio), Filter::kFlat, &Filter::Output::low);
    Sweep(voice.highpass, std::sqrt(ratio), Filter::kFlat, &Filter::Output::high);
    Shape();
    return std::move(samples);
  }

 private:
  static float TimeOf(size_t frame) { return static_cast<float>(frame) / kSampleRate; }

  /// The turns that the fundamental makes in each frame.
  std::vector<float> PitchSteps(Random& random) const {
    std::vector<float> steps(samples.size());
    float step = 0, wander = 0;
    for (size_t frame = 0; frame < steps.size(); ++frame) {
      if (frame % kFramesPerTuning == 0) {
        const float time = TimeOf(frame);
        // Each step goes a fifth of the way towards a random target between -3 and 3, so the
        // wander drifts smoothly and never leaves that range.
        wander += 0.2f * (3 * random.Range(-1.0f, 1.0f) - wander);
        const float vibrato = voice.vibrato.depth * std::sin(kTurn * voice.vibrato.rate * time);
        const float semitones = vibrato + voice.roughness * wander;
        step = Along(voice.pitch, time / glideTime) * ratio * std::exp2(semitones / 12) / kSampleRate;
      }
      steps[frame] = step;
    }
    return steps;
  }

  void AddPartials(Random& random) {
    const std::vector<float> steps = PitchSteps(random);
    for (size_t index = 0; index < voice.partials.size(); ++index) {
      const float multiple = voice.partials[index];
      // Damping comes on top of the envelope and grows with the multiple. At damping 1, a partial
      // at 3 times the pitch loses a further 120 dB over the decay, while the fundamental loses
      // nothing.
      const float extraDecay = voice.damping * std::max(multiple - 1, 0.0f) * kSixtyDecibels / voice.decay;
      const float fade = std::exp(-extraDecay / kSampleRate);
      float level = std::pow(voice.rolloff, static_cast<float>(index));
      float phase = index == 0 ? 0 : random.Value();
      for (size_t frame = 0; frame < samples.size() && level > 1e-4f; ++frame) {
        const float step = steps[frame] * multiple;
        // A partial close to half the sample rate is left out, as it would fold back to a wrong
        // pitch. Its phase and level still advance, so it can come back when the pitch falls.
        if (step < 0.45f) {
          samples[frame] += level * (voice.wave == SoundWave::Saw ? SmoothSaw(phase, step) : std::sin(kTurn * phase));
        }
        phase += step;
        // Keeping the phase below 1 preserves the precision of the float over a long sound.
        phase -= static_cast<int>(phase);
        level *= fade;
      }
    }
  }

  /// Passes the sound through the three lowest resonances of a mouth that moves from vowel to vowel.
  void Speak() {
    constexpr std::array<std::array<float, 3>, kVowels.size()> kFormants = {{
        {750, 1200, 2550},
        {500, 1850, 2500},
        {290, 2250, 2950},
        {480, 820, 2500},
        {320, 720, 2350},
    }};
    constexpr std::array kLevels = {1.0f, -0.7f, 0.35f};
    constexpr std::array kResonances = {6.0f, 10.0f, 14.0f};

    // The source is set aside and samples starts again from zero, so that the three filters work
    // side by side on the same input instead of on one another's output.
    const std::vector<float> throat = std::exchange(samples, std::vector<float>(samples.size()));
    for (size_t formant = 0; formant < kLevels.size(); ++formant) {
      std::vector<float> path;
      // Every letter must occur in kVowels, whose order is also that of the rows of kFormants.
      for (char vowel : voice.vowels) path.push_back(kFormants[kVowels.find(vowel)][formant]);
      Filter filter;
      for (size_t frame = 0; frame < samples.size(); ++frame) {
        if (frame % kFramesPerTuning == 0) {
          filter.Tune(Along(path, TimeOf(frame) / glideTime) * std::pow(ratio, 0.25f), kResonances[formant]);
        }
        samples[frame] += kLevels[formant] * filter.Step(throat[frame]).band;
      }
    }
  }

  // `tap` picks which output of the filter is kept. An empty path leaves the sound untouched.
  void Sweep(std::span<const float> path, float scale, float resonance, float Filter::Output::* tap) {
    if (path.empty()) return;
    Filter filter;
    for (size_t frame = 0; frame < samples.size(); ++frame) {
      if (frame % kFramesPerTuning == 0) filter.Tune(Along(path, TimeOf(frame) / glideTime) * scale, resonance);
      samples[frame] = filter.Step(samples[frame]).*tap;
    }
  }

  float EnvelopeAt(float time) const {
    // With no attack this test is never true, so there is no division by zero.
    if (time < voice.attack) return 0.5f - 0.5f * std::cos(kTurn / 2 * time / voice.attack);
    if (time < releaseTime) return 1;
    // Taking off 0.001 and rescaling makes the decay start at exactly 1 and end at 0, where the
    // bare exponential would stop at 0.001 with a click.
    return std::max(std::exp(-kSixtyDecibels * (time - releaseTime) / voice.decay) - 0.001f, 0.0f) / 0.999f;
  }

  void Shape() {
    float peak = 1e-9f;
    for (size_t frame = 0; frame < samples.size(); ++frame) {
      const float time = TimeOf(frame);
      samples[frame] *= EnvelopeAt(time);
      if (voice.tremolo.depth > 0) {
        samples[frame] *= 1 - voice.tremolo.depth * (0.5f - 0.5f * std::cos(kTurn * voice.tremolo.rate * time));
      }
      // Measured after envelope and tremolo, so that the division below brings the finished sound
      // to a peak of 1.
      peak = std::max(peak, std::abs(samples[frame]));
    }
    for (float& sample : samples) sample /= peak;
  }

  // Only a reference, so the voice must outlive the renderer.
  const SoundVoice& voice;
  float ratio;
  float releaseTime;
  float glideTime;
  std::vector<float> samples;
};

}  // namespace

std::vector<float> RenderVoice(const SoundVoice& voice, float ratio, float noteLength, Random& random) {
  return VoiceRenderer(voice, ratio, noteLength).Render(random);
}

}  // namespace varnokast::synth
