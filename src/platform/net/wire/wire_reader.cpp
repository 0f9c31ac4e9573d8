/*
 * Decodes a message front to back by shrinking `rest`, the view of what is still unread. ReadBytes
 * checks the size before it cuts, and the other reads build on it; SkipNull alone peeks and moves
 * the view itself. Views handed out point into the caller's buffer, so they must not outlive it.
 */
#include "platform/net/wire/wire_reader.h"

#include <bit>
#include <cmath>
#include <utility>

namespace varnokast {
namespace {

template <class Narrow, class Wide>
Narrow RequireInRange(Wide value) {
  if (!std::in_range<Narrow>(value)) throw WireError("a number is out of range");
  return static_cast<Narrow>(value);
}

}  // namespace

uint8_t WireReader::ReadByte() { return ReadBytes(1)[0]; }

bool WireReader::ReadBool() { return ReadIndex(2) == 1; }

uint16_t WireReader::ReadUInt16() {
  const ByteView pair = ReadBytes(2);
  return static_cast<uint16_t>(pair[0] | pair[1] << 8);
}

// 300 arrives as 0xAC 0x02: 0x2C, plus 2 << 7. Ten bytes at most are read.
uint64_t WireReader::ReadUnsigned() {
  uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const uint8_t byte = ReadByte();
    value |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if (byte < 0x80) return value;
  }
  throw WireError("a packed number never ends");
}

uint32_t WireReader::ReadUInt32() { return RequireInRange<uint32_t>(ReadUnsigned()); }

// Undoes the zig-zag mapping: 3 becomes 1 ^ -1, which is -2.
int64_t WireReader::ReadSigned() {
  const uint64_t mapped = ReadUnsigned();
  return static_cast<int64_t>(mapped >> 1) ^ -static_cast<int64_t>(mapped & 1);
}

int32_t WireReader::ReadInt32() { return RequireInRange<int32_t>(ReadSigned()); }

float WireReader::ReadFloat() {
  // Two statements fix the order of the reads; within one expression the halves could swap.
  const uint32_t low = ReadUInt16();
  const uint32_t high = ReadUInt16();
  const auto value = std::bit_cast<float>(low | high << 16);
  if (!std::isfinite(value)) throw WireError("a number is not finite");
  return value;
}

std::string WireReader::ReadString() {
  const ByteView text = ReadBytes(ReadLength());
  return {text.begin(), text.end()};
}

ByteView WireReader::ReadBytes(size_t count) {
  if (count > rest.size()) throw WireError("a message ends too early");
  return std::exchange(rest, rest.subspan(count)).first(count);
}

ByteView WireReader::ReadBlock() { return ReadBytes(ReadUnsigned()); }

// Zig-zag maps -1 to 1, so a null is that single byte. Anything else stays unread.
bool WireReader::SkipNull() {
  constexpr uint8_t kPackedMinusOne = 1;
  if (rest.empty() || rest[0] != kPackedMinusOne) return false;
  rest = rest.subspan(1);
  return true;
}

size_t WireReader::ReadLength() {
  if (SkipNull()) return 0;
  // Other negative lengths fail the range check here.
  const auto length = RequireInRange<size_t>(ReadSigned());
  if (length > rest.size()) throw WireError("a length exceeds its message");
  return length;
}

// With a `size` of 0 every index is refused.
size_t WireReader::ReadIndex(size_t size) {
  const uint64_t index = ReadUnsigned();
  if (index >= size) throw WireError("an id or index is unknown");
  return index;
}

void WireReader::ExpectEnd() const {
  if (!AtEnd()) throw WireError("a message is too long");
}

}  // namespace varnokast
