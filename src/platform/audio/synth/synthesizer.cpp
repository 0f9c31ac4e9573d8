/*
 * Renders a recipe into one sound: its own voices from the start, then the notes of its tracks,
 * then echo, a high-pass filter, the treatment of the end and the final level. Each note is
 * rendered as a plain row of samples and spread over the interleaved channels when it is mixed in.
 * One random generator passes through all of it, so the order of the draws is part of the result.
 */
#include "platform/audio/synth/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/audio/decibels.h"
#include "platform/audio/synth/filter.h"
#include "platform/audio/synth/reverb.h"
#include "platform/audio/synth/score.h"
#include "platform/audio/synth/voice.h"
#include "platform/base/math.h"

namespace varnokast {
namespace synth {
namespace {

void MixInto(Pcm& mix, const std::vector<float>& sound, double start, float gain, float pan = 0) {
  if (sound.empty()) return;
  const size_t first = FramesIn(start) * mix.channels;
  // The mix only ever grows here, and the new samples are zero, so sounds may be added in any
  // order of start.
  mix.samples.resize(std::max(mix.samples.size(), first + sound.size() * mix.channels));
  for (int channel = 0; channel < mix.channels; ++channel) {
    // The squares of the two shares add up to 1, which keeps the power steady as a sound moves
    // across. A pan of 0 gives both sides about 0.707, and a pan of 1 gives 0 and 1.
    const float share = mix.channels == 1 ? 1 : std::sqrt(0.5f + (channel == 0 ? -pan : pan) / 2);
    float* target = mix.samples.data() + first + channel;
    for (size_t frame = 0; frame < sound.size(); ++frame) target[frame * mix.channels] += sound[frame] * gain * share;
  }
}

/// All of the voices and their repeats, for one note.
std::vector<float> RenderNote(const std::vector<SoundVoice>& voices, float semitones, float length, Random& random) {
  Pcm note;
  for (const SoundVoice& voice : voices) {
    const SoundRepeat& repeat = voice.repeat;
    for (int index = 0; index < repeat.count; ++index) {
      // The first repeat is never scattered, so the voice starts exactly at `at`. With over = 1
      // and count = 4 the others fall around 0.25, 0.5 and 0.75 seconds, each off by at most
      // scatter * 0.25.
      const float start = voice.at + repeat.over *
                                         (index + (index > 0 ? repeat.scatter * random.Range(-1.0f, 1.0f) : 0)) /
                                         repeat.count;
      const float shift = semitones + repeat.detune * random.Range(-1.0f, 1.0f);
      const float progress = static_cast<float>(index) / repeat.count;
      const float gain = voice.gain * (1 - repeat.fade * progress) * (1 - 0.6f * repeat.scatter * random.Value());
      MixInto(note, RenderVoice(voice, std::exp2(shift / 12), length, random), start, gain);
    }
  }
  // A member is not moved out by a plain return, so without the move the samples would be copied.
  return std::move(note.samples);
}

void AddTrack(Pcm& mix, const SoundRecipe& recipe, const SoundTrack& track, Random& random) {
  const Score score = ParseScore(track.notes);
  const double beat = 60.0 / recipe.tempo;
  // A tune has few different notes, so each is rendered once.
  std::map<std::pair<int, float>, std::vector<float>> rendered;
  for (int pass = 0; pass < track.times; ++pass) {
    for (const Note& note : score.notes) {
      // The key needs only pitch and length, since instrument, tempo and transposition are fixed
      // for the track. Strength is left out because it is applied as a gain when mixing.
      std::vector<float>& sound = rendered[{note.semitones, note.length}];
      if (sound.empty())
        sound = RenderNote(track.instrument.voices, note.semitones + recipe.transpose, note.length * beat, random);
      // Looseness is in seconds, not beats, and can only make a note late.
      const double start = (track.from + pass * score.beats + note.start) * beat + track.looseness * random.Value();
      const float touch = track.looseness > 0 ? 1 - 0.2f * random.Value() : 1;
      MixInto(mix, sound, start, track.gain * note.strength * touch, track.pan);
    }
  }
}

void RemoveRumble(Pcm& mix) {
  for (int channel = 0; channel < mix.channels; ++channel) {
    Filter filter;
    filter.Tune(30);
    // Each channel needs a filter of its own, as a filter carries state from one sample to the
    // next.
    for (size_t i = channel; i < mix.samples.size(); i += mix.channels)
      mix.samples[i] = filter.Step(mix.samples[i]).high;
  }
}

/// What rings on past the end is heard over the start, as it would be if the players went round again.
void WrapTail(Pcm& mix, size_t frames) {
  const size_t size = frames * mix.channels;
  // A tail longer than the loop goes round several times. `size` is a whole number of frames, so a
  // sample lands on its own channel; it must not be zero.
  for (size_t i = size; i < mix.samples.size(); ++i) mix.samples[i % size] += mix.samples[i];
  mix.samples.resize(size);
}

void FadeOutAt(Pcm& mix, size_t frames) {
  mix.samples.resize(frames * mix.channels);
  const size_t fade = frames / 8;
  for (size_t i = 0; i < fade * mix.channels; ++i) {
    const size_t frame = i / mix.channels;
    const float progress = static_cast<float>(frame) / fade;
    // This walks backwards from the last sample, where progress 0 gives a gain of 0. With 8000
    // frames the last 1000 are faded, and below 8 frames nothing is.
    mix.samples[mix.samples.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * progress);
  }
}

void SetPeak(Pcm& mix, float level) {
  // The small floor keeps a silent mix from being divided by zero.
  float peak = 1e-9f;
  for (float sample : mix.samples) peak = std::max(peak, std::abs(sample));
  for (float& sample : mix.samples) sample *= level / peak;
}

}  // namespace
}  // namespace synth

Pcm Synthesize(const SoundRecipe& recipe) {
  using namespace synth;
  Random random(recipe.seed);
  Pcm mix{.channels = recipe.stereo ? 2 : 1};
  MixInto(mix, RenderNote(recipe.voices, recipe.transpose, recipe.length, random), 0, 1);
  for (const SoundTrack& track : recipe.tracks) AddTrack(mix, recipe, track, random);

  constexpr float kFilterTail = 0.1f;  ///< seconds
  mix.samples.resize(mix.samples.size() + FramesIn(recipe.room.decay + kFilterTail) * mix.channels);
  if (recipe.room.decay > 0) AddReverb(mix, recipe.room.decay, recipe.room.mix);
  // The filter runs before the tail is wrapped, so that its own ringing is carried over to the
  // start too. Run afterwards, it would begin from rest and break the join of a loop.
  RemoveRumble(mix);

  if (recipe.loop) {
    WrapTail(mix, FramesIn(recipe.length));
  } else {
    FadeOutAt(mix, FramesIn(recipe.length));
  }
  // The level comes last, because wrapping and fading can both change the peak.
  SetPeak(mix, DecibelsToGain(recipe.peak));
  return mix;
}

}  // namespace varnokast
