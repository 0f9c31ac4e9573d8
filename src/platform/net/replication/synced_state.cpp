/*
 * Registers each synchronised state with its behaviour and passes its changes to the server's
 * value sender.
 */
#include "platform/net/replication/synced_state.h"

#include "platform/net/network.h"
#include "platform/net/replication/replicator.h"

namespace varnokast::net {

SyncedState::SyncedState(NetworkBehaviour* behaviour, Rules rules) : behaviour(*behaviour), rules(rules) {
  behaviour->declaredStates.push_back(this);
}

bool SyncedState::MayWrite() const {
  if (behaviour.IsServer() || !behaviour.IsClient()) return true;
  LogWarning("A client may not change a synchronised value of '{}'", behaviour.GetObject().Path());
  return false;
}

void SyncedState::MarkChanged() {
  // The spawn message will carry the whole value, so earlier changes need no sending.
  if (!progress.announced) return;
  progress.changed = true;
  if (!progress.listed) Network::Current().GetReplicator().Values().Enlist(*this);
}

void SyncedState::ReadChanges(WireReader& reader) {
  ReadAll(reader);
  // Before the object has started, the new value is stored and the handler waits.
  if (progress.reacting) CatchUp(false);
}

}  // namespace varnokast::net
