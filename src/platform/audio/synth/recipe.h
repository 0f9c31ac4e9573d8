#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/codec.h"

namespace varnokast {

enum class SoundWave { Sine, Saw, Noise };
DESCRIBE_ENUM(SoundWave, Sine, Saw, Noise)

inline constexpr std::string_view kVowels = "aeiou";

struct SoundWobble {
  float rate = 5;  ///< hertz
  float depth = 0;

  RECORD(SoundWobble, (rate, depth))
};

/// Many soundings of one voice: a rattle, falling rubble, rain.
struct SoundRepeat {
  int count = 1;
  float over = 0;  ///< seconds
  float scatter = 0;  ///< 0 is even; 1 is irregular in time and strength
  float detune = 0;  ///< semitones either way
  float fade = 0;  ///< the share of the strength that is lost by the end

  RECORD(SoundRepeat, (count, over, scatter, detune, fade))
};

/// One ingredient of a sound: a wave, its filters and its envelope.
/// A list of frequencies is a path, which the voice follows at an even pace for `glide` seconds.
struct SoundVoice {
  SoundWave wave = SoundWave::Sine;
  float at = 0;  ///< seconds
  float gain = 1;  ///< its peak, relative to the other voices

  std::vector<float> pitch = {261.63f};  ///< hertz, when played as middle C
  float glide = 0;  ///< seconds; 0 is for as long as the voice is well heard
  std::vector<float> partials = {1};  ///< multiples of the pitch
  float rolloff = 0.5f;  ///< the level of each partial relative to the one before
  float damping = 0;  ///< how much sooner high partials die
  SoundWobble vibrato;  ///< depth in semitones
  float roughness = 0;  ///< semitones of random wander

  std::string vowels;  ///< a path through `kVowels`
  std::vector<float> band;  ///< hertz
  float resonance = 2;  ///< of `band`
  std::vector<float> lowpass;  ///< hertz
  std::vector<float> highpass;  ///< hertz

  float attack = 0.002f;  ///< seconds
  float hold = 0;  ///< seconds
  bool sustain = false;  ///< holds for the length of the note instead
  float decay = 0.2f;  ///< seconds
  SoundWobble tremolo;  ///< depth from 0 to 1

  SoundRepeat repeat;

  RECORD(SoundVoice, (wave, at, gain, pitch, glide, partials, rolloff, damping, vibrato, roughness, vowels, band,
                      resonance, lowpass, highpass, attack, hold, sustain, decay, tremolo, repeat))
};

/// Written in content as a list of voices, or as the id of a SoundInstrument.
struct TrackInstrument {
  std::vector<SoundVoice> voices;
};

template <>
struct Codec<TrackInstrument> {
  static void Read(const Node& node, TrackInstrument& instrument, const Reading& reading);
};

struct SoundTrack {
  TrackInstrument instrument;
  std::string notes;  ///< see `ParseScore`
  float from = 0;  ///< beats
  int times = 1;
  float gain = 1;
  float pan = 0;  ///< -1 is left, 1 is right
  float looseness = 0;  ///< seconds by which a note may be late; a loose player's touch varies too

  RECORD(SoundTrack, (instrument, notes, from, times, gain, pan, looseness))
};

struct SoundRoom {
  float decay = 0;  ///< seconds; 0 is no echo
  float mix = 0.3f;

  RECORD(SoundRoom, (decay, mix))
};

struct SoundRecipe {
  float length = 0;  ///< seconds
  bool loop = false;
  bool stereo = false;  ///< a stereo sound has no place in the world
  float peak = -6;  ///< decibels below full scale
  int seed = 0;
  float transpose = 0;  ///< semitones
  float tempo = 60;  ///< beats a minute
  SoundRoom room;
  std::vector<SoundVoice> voices;  ///< sounded once, from the start
  std::vector<SoundTrack> tracks;

  RECORD(SoundRecipe, (length, loop, stereo, peak, seed, transpose, tempo, room, voices, tracks))
};

/// Throws std::invalid_argument, saying what is wrong, unless the recipe can be rendered.
void CheckRecipe(const SoundRecipe& recipe);

}  // namespace varnokast
