#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace varnokast {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// How a type travels: `static void Write(WireWriter&, const T&)` and `static T Read(WireReader&)`.
template <class T>
struct WireFormat;

/// Appends values in their wire forms. Fixed-width numbers go low byte first.
class WireWriter {
 public:
  template <class... Values>
  void Write(const Values&... values) {
    (WireFormat<Values>::Write(*this, values), ...);
  }

  void WriteByte(uint8_t value);
  void WriteUInt16(uint16_t value);
  /// Seven bits a byte, lowest group first; the high bit says that another byte follows.
  void WriteUnsigned(uint64_t value);
  /// Zig-zag mapped, so that small negative numbers stay short.
  void WriteSigned(int64_t value);
  /// No reader accepts an infinity or a NaN: it is logged as an error and written as 0.
  void WriteFloat(float value);
  void WriteString(std::string_view text);
  void WriteBytes(ByteView view);
  /// The bytes behind their length, so that a reader can skip them.
  void WriteBlock(ByteView view);

  ByteView View() const { return bytes; }
  size_t Size() const { return bytes.size(); }
  void Clear();

 private:
  Bytes bytes;
};

}  // namespace varnokast
