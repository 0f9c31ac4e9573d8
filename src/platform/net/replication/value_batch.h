#pragma once

// The unreliable values that changed together, packed tightly because unit positions are most of a battle's traffic.
//
// A packet is a stamp, then entries in rising order of object. An entry starts with the step from the previous object,
// doubled, plus 1 if a new slot and size follow; then comes the value. A run of positions so costs one byte each on
// top of the values. Every packet stands alone, so losing one spoils no other.

#include "platform/net/replication/protocol.h"

namespace varnokast::net {

struct BatchEntry {
  ObjectId object = kNoObject;
  uint32_t slot = 0;
  ByteView value;
};

struct ValueBatch {
  uint32_t stamp = 0;  ///< a later batch has a higher one
  std::vector<BatchEntry> entries;  ///< in rising order of object

  /// Packets that each fit one datagram.
  std::vector<WireWriter> Pack() const;
  /// The entries point into the packet.
  static ValueBatch Unpack(ByteView packet);
};

}  // namespace varnokast::net
