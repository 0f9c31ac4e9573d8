/*
 * Start marks the value for sending, while Advance lowers it locally without marking it, so a
 * running count-down causes no traffic.
 */
#include "platform/net/synced_timer.h"

namespace varnokast {

SyncedTimer::SyncedTimer(NetworkBehaviour* behaviour) : SyncedState(behaviour, {}) {}

void SyncedTimer::Start(float seconds) {
  if (!MayWrite()) return;
  remaining = std::max(seconds, 0.0f);
  MarkChanged();
}

void SyncedTimer::Advance(float seconds) { remaining = std::max(remaining - seconds, 0.0f); }

void SyncedTimer::WriteAll(WireWriter& writer) const { writer.Write(remaining); }

void SyncedTimer::ReadAll(WireReader& reader) {
  const float sent = std::max(reader.ReadFloat(), 0.0f);
  // A host keeps the server's count, but the value is read anyway to move the reader past it.
  if (!behaviour.IsServer()) remaining = sent;
}

}  // namespace varnokast
