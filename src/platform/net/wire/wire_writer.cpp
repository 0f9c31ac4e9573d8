/*
 * Appends to one growing buffer, in the forms that WireReader takes apart again. The larger writes
 * are built from WriteByte and WriteUnsigned, and raw bytes are copied in as they are. Nothing
 * marks a value's type, so a reader must ask for the same types in the same order.
 */
#include "platform/net/wire/wire_writer.h"

#include <bit>
#include <cmath>

#include "platform/base/log.h"

namespace varnokast {

void WireWriter::WriteByte(uint8_t value) { bytes.push_back(value); }

void WireWriter::WriteUInt16(uint16_t value) {
  WriteByte(static_cast<uint8_t>(value));
  WriteByte(static_cast<uint8_t>(value >> 8));
}

void WireWriter::WriteUnsigned(uint64_t value) {
  // Stops below 0x80, so 0 still takes one byte.
  for (; value >= 0x80; value >>= 7) WriteByte(static_cast<uint8_t>(value | 0x80));
  WriteByte(static_cast<uint8_t>(value));
}

void WireWriter::WriteSigned(int64_t value) {
  // The shift by 63 gives all ones for a negative value: -2 becomes 3, and 2 becomes 4.
  WriteUnsigned((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
}

void WireWriter::WriteFloat(float value) {
  if (!std::isfinite(value)) {
    LogError("{} cannot be sent over the network", value);
    value = 0.0f;
  }
  const auto bits = std::bit_cast<uint32_t>(value);
  WriteUInt16(static_cast<uint16_t>(bits));
  WriteUInt16(static_cast<uint16_t>(bits >> 16));
}

void WireWriter::WriteString(std::string_view text) {
  // Signed, unlike a block's length, because ReadLength expects -1 to be possible here.
  WriteSigned(std::ssize(text));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void WireWriter::WriteBytes(ByteView view) { bytes.insert(bytes.end(), view.begin(), view.end()); }

void WireWriter::WriteBlock(ByteView view) {
  WriteUnsigned(view.size());
  WriteBytes(view);
}

void WireWriter::Clear() { bytes.clear(); }

}  // namespace varnokast
