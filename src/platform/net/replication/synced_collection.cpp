/*
 * Hands over the recorded steps in one go and replays them on arrival.
 */
#include "platform/net/replication/synced_collection.h"

namespace varnokast::net {

void SyncedCollection::WriteChanges(WireWriter& writer) {
  writer.WriteBytes(steps.View());
  steps.Clear();
}

void SyncedCollection::ReadChanges(WireReader& reader) {
  // No count precedes the steps, so they run to the reader's end.
  while (!reader.AtEnd()) {
    const auto change = reader.Read<SyncChange>();
    if (EnumName(change).empty()) throw WireError("a collection changes in an unknown way");
    ReadStep(change, reader);
  }
}

}  // namespace varnokast::net
