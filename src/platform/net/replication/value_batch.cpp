/*
 * Turns a batch of values into datagrams and back, with both directions tracking the previous
 * entry to leave out what repeats.
 */
#include "platform/net/replication/value_batch.h"

namespace varnokast::net {

std::vector<WireWriter> ValueBatch::Pack() const {
  constexpr size_t kFullDatagram = 1200;
  std::vector<WireWriter> packets;
  BatchEntry previous;
  for (const BatchEntry& entry : entries) {
    // A value above the limit still goes out, in a packet of its own.
    if (packets.empty() || packets.back().Size() + entry.value.size() > kFullDatagram) {
      packets.emplace_back().Write(stamp);
      previous = {};
    }
    WireWriter& packet = packets.back();
    const bool newShape = entry.slot != previous.slot || entry.value.size() != previous.value.size();
    // Object 12 after object 9 gives 3 * 2 = 6, or 7 with a new slot or size. The subtraction is
    // unsigned, hence the rising order.
    packet.WriteUnsigned(uint64_t{entry.object - previous.object} * 2 + newShape);
    if (newShape) {
      packet.WriteUnsigned(entry.slot);
      packet.WriteUnsigned(entry.value.size());
    }
    packet.WriteBytes(entry.value);
    previous = entry;
  }
  return packets;
}

ValueBatch ValueBatch::Unpack(ByteView packet) {
  if (packet.empty()) return {};
  WireReader reader(packet);
  ValueBatch batch{reader.ReadUInt32()};
  // Starts blank, as `previous` does in Pack for each packet.
  BatchEntry entry;
  while (!reader.AtEnd()) {
    const uint64_t head = reader.ReadUnsigned();
    entry.object += static_cast<ObjectId>(head / 2);
    size_t size = entry.value.size();
    if (head % 2 == 1) {
      entry.slot = reader.ReadUInt32();
      size = reader.ReadUInt32();
    }
    entry.value = reader.ReadBytes(size);
    batch.entries.push_back(entry);
  }
  return batch;
}

}  // namespace varnokast::net
