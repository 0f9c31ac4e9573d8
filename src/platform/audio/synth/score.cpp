/*
 * Splits the text at white space and turns each step into notes at a running count of beats. Each
 * step first loses its strength, then its length, and what is left is read as pitches joined by
 * plus signs. A length carries over to the steps after it, while strength falls back to 1 each
 * time.
 */
#include "platform/audio/synth/score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace varnokast::synth {
namespace {

[[noreturn]] void RefuseStep(std::string_view step) {
  throw std::invalid_argument(fmt::format("'{}' is not a note, a chord or a rest", step));
}

/// Cuts the number after `mark` off the end of `rest`.
float TakeSuffix(std::string_view& rest, char mark, float fallback, std::string_view step) {
  const size_t position = rest.find(mark);
  if (position == std::string_view::npos) return fallback;
  float value = 0;
  const char* end = rest.data() + rest.size();
  const auto [stop, error] = std::from_chars(rest.data() + position + 1, end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value) || value <= 0) RefuseStep(step);
  rest = rest.substr(0, position);
  return value;
}

int SemitonesOf(std::string_view name, std::string_view step) {
  if (name == "x") return 0;
  constexpr std::string_view kOctave = "C D EF G A B";
  if (name.size() < 2 || name.size() > 3) RefuseStep(step);
  const size_t letter = kOctave.find(name.front());
  if (letter == std::string_view::npos || name.back() < '0' || name.back() > '8') RefuseStep(step);
  // The spaces in kOctave stand for the black keys, so a letter's place is its distance from C in
  // semitones. D5 gives 2 + 12 = 14, and Bb3 gives 11 - 12 - 1 = -2.
  const int natural = static_cast<int>(letter) + 12 * (name.back() - '4');
  if (name.size() == 2) return natural;
  if (name[1] != '#' && name[1] != 'b') RefuseStep(step);
  return name[1] == '#' ? natural + 1 : natural - 1;
}

}  // namespace

Score ParseScore(std::string_view text) {
  Score score;
  float length = 1;
  std::istringstream steps{std::string(text)};
  for (std::string step; steps >> step;) {
    if (step == "|") continue;
    std::string_view chord = step;
    const float strength = TakeSuffix(chord, '@', 1, step);
    length = TakeSuffix(chord, ':', length, step);
    // A rest adds no note, yet its length still moves the beat on below.
    while (chord != "-") {
      const size_t plus = chord.find('+');
      score.notes.push_back({score.beats, length, SemitonesOf(chord.substr(0, plus), step), strength});
      if (plus == std::string_view::npos) break;
      chord.remove_prefix(plus + 1);
    }
    score.beats += length;
  }
  return score;
}

}  // namespace varnokast::synth
