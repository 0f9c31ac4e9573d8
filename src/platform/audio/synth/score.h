#pragma once

#include <string_view>
#include <vector>

namespace varnokast::synth {

struct Note {
  double start = 0;  ///< beats
  float length = 1;  ///< beats
  int semitones = 0;  ///< above middle C
  float strength = 1;

  bool operator==(const Note&) const = default;
};

struct Score {
  std::vector<Note> notes;
  double beats = 0;
};

/// Reads steps such as `D4:2 F#4 -:0.5 D3+A3:4@0.6 | x`, which docs/audio.md explains.
/// Throws std::invalid_argument, quoting the step, when one cannot be read.
Score ParseScore(std::string_view text);

}  // namespace varnokast::synth
