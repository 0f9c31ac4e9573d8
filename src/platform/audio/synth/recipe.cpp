/*
 * Rejects a recipe that breaks a rule by throwing std::invalid_argument with the text of the first
 * one broken. CheckRecipe tests the sound as a whole, then passes its own voices and those of its
 * tracks to CheckVoice.
 */
#include "platform/audio/synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/synth/score.h"

namespace varnokast {
namespace {

void Demand(bool holds, const char* rule) {
  if (!holds) throw std::invalid_argument(rule);
}

void CheckVoice(const SoundVoice& voice) {
  const auto positive = [](float value) { return value > 0; };
  // all_of accepts an empty list, so pitch needs its own test for emptiness, whereas partials may
  // be empty.
  Demand(!voice.pitch.empty() && std::ranges::all_of(voice.pitch, positive), "a pitch must be above 0");
  Demand(std::ranges::all_of(voice.partials, positive), "a partial must be above 0");
  Demand(voice.attack > 0 && voice.decay > 0, "attack and decay must be above 0, or the voice clicks");
  Demand(voice.at >= 0 && voice.hold >= 0 && voice.repeat.over >= 0, "a time cannot be negative");
  Demand(voice.resonance > 0, "resonance must be above 0");
  Demand(voice.repeat.scatter >= 0 && voice.repeat.scatter <= 1, "scatter must be from 0 to 1");
  Demand(voice.vowels.find_first_not_of(kVowels) == std::string::npos, "the vowels are a, e, i, o and u");
}

}  // namespace

void CheckRecipe(const SoundRecipe& recipe) {
  Demand(recipe.length >= 0.01f, "length must be at least 0.01 seconds");
  // Tested before the tracks, whose length in seconds is found by dividing by it.
  Demand(recipe.tempo > 0, "tempo must be above 0");
  Demand(recipe.peak <= 0, "a peak above 0 decibels would clip");
  Demand(recipe.room.decay >= 0, "a time cannot be negative");
  Demand(!recipe.voices.empty() || !recipe.tracks.empty(), "a sound needs voices or tracks");
  std::ranges::for_each(recipe.voices, CheckVoice);
  for (const SoundTrack& track : recipe.tracks) {
    std::ranges::for_each(track.instrument.voices, CheckVoice);
    Demand(track.from >= 0 && track.looseness >= 0, "a time cannot be negative");
    Demand(std::abs(track.pan) <= 1, "pan must be from -1 to 1");
    // From beat 4, two rounds of an 8-beat score end at beat 20, which is 10 seconds at a tempo of
    // 120. The extra 0.01 seconds below leaves room for rounding.
    const double beats = track.from + track.times * synth::ParseScore(track.notes).beats;
    Demand(beats * 60 / recipe.tempo <= recipe.length + 0.01, "a track is longer than the sound");
  }
}

}  // namespace varnokast
