#pragma once

#include <stdexcept>
#include <string>

#include "platform/net/wire/wire_writer.h"

namespace varnokast {

/// A peer sent something that no honest peer sends. It costs that peer its connection.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads what a `WireWriter` wrote. The bytes are not trusted: every fault throws a `WireError`.
class WireReader {
 public:
  explicit WireReader(ByteView bytes) : rest(bytes) {}

  template <class T>
  T Read() {
    return WireFormat<T>::Read(*this);
  }

  uint8_t ReadByte();
  bool ReadBool();
  uint16_t ReadUInt16();
  uint64_t ReadUnsigned();
  uint32_t ReadUInt32();
  int64_t ReadSigned();
  int32_t ReadInt32();
  float ReadFloat();
  std::string ReadString();
  ByteView ReadBytes(size_t count);
  ByteView ReadBlock();

  /// Consumes the length -1, which marks a null string or array, if that comes next.
  bool SkipNull();
  /// The length of a string or array, 0 for a null one. Never more than the bytes that remain.
  size_t ReadLength();
  /// A position in something that has `size` elements.
  size_t ReadIndex(size_t size);

  bool AtEnd() const { return rest.empty(); }
  void ExpectEnd() const;

 private:
  ByteView rest;
};

}  // namespace varnokast
