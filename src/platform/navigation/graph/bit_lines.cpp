/*
 * Packs nodes into 64-bit words and answers queries with masks, a whole word at a time. Bit 0 of a
 * line is its closed border, so position p sits at bit p + 1, and each access has to add that one.
 */
#include "platform/navigation/graph/bit_lines.h"

#include <bit>

namespace varnokast {
namespace {

constexpr uint64_t kAllBits = ~uint64_t{0};

uint64_t BitsFrom(int bit) { return kAllBits << (bit & 63); }
uint64_t BitsUpTo(int bit) { return kAllBits >> (63 - (bit & 63)); }

}  // namespace

BitLines::BitLines(int length, int count)
    : stride((length + 2 + 63) / 64 + 2), words(static_cast<std::size_t>(count + 2) * stride) {
  // The words start at zero, so the border and the spare words, which this loop leaves alone, stay
  // closed.
  for (int line = 0; line < count; ++line) {
    for (int position = 0; position < length; ++position) Set(line, position, true);
  }
}

void BitLines::Set(int line, int position, bool open) {
  uint64_t& word = words[static_cast<std::size_t>(line + 1) * stride + 1 + ((position + 1) >> 6)];
  const uint64_t bit = uint64_t{1} << ((position + 1) & 63);
  word = open ? word | bit : word & ~bit;
}

bool BitLines::IsRunOpen(int line, int first, int last) const {
  const uint64_t* bits = Line(line);
  const int lastWord = (last + 1) >> 6;
  uint64_t mask = BitsFrom(first + 1);
  // Only the first word needs the partial mask. From 60 to 70 the run is bits 61 to 71: three bits
  // of word 0, then eight of word 1.
  for (int word = (first + 1) >> 6; word < lastWord; ++word, mask = kAllBits) {
    if (~bits[word] & mask) return false;
  }
  return !(~bits[lastWord] & mask & BitsUpTo(last + 1));
}

int BitLines::NextStop(int line, int position, int step) const {
  const uint64_t* own = Line(line);
  const uint64_t* below = own - stride;
  const uint64_t* above = own + stride;
  const int firstBit = position + 1 + step;
  int word = firstBit >> 6;
  if (step > 0) {
    const auto openings = [&](const uint64_t* bits) { return bits[word] & ~(bits[word] << 1 | bits[word - 1] >> 63); };
    // Ends at the closed border at the latest. A neighbour closed at 6 and open at 7 makes 7 a
    // stop.
    for (uint64_t mask = BitsFrom(firstBit);; ++word, mask = kAllBits) {
      const uint64_t stops = (~own[word] | openings(below) | openings(above)) & mask;
      if (stops) return word * 64 + std::countr_zero(stops) - 1;
    }
  }
  const auto openings = [&](const uint64_t* bits) { return bits[word] & ~(bits[word] >> 1 | bits[word + 1] << 63); };
  // Mirrored: the stop nearest to the start is now the highest set bit.
  for (uint64_t mask = BitsUpTo(firstBit);; --word, mask = kAllBits) {
    const uint64_t stops = (~own[word] | openings(below) | openings(above)) & mask;
    if (stops) return word * 64 + 63 - std::countl_zero(stops) - 1;
  }
}

}  // namespace varnokast
