#pragma once

#include "platform/net/replication/synced_state.h"

namespace varnokast {

struct SyncCollectionOptions {
  Readers readers = Readers::Observers;
};

namespace net {

/// What the synchronised list and map share: every change travels, reliably and in order, as a step.
class SyncedCollection : public SyncedState {
 protected:
  SyncedCollection(NetworkBehaviour* behaviour, SyncCollectionOptions options, bool hasHandler)
      : SyncedState(behaviour, {.readers = options.readers, .hasHandler = hasHandler}) {}
  ~SyncedCollection() = default;

  template <class... Values>
  void RecordStep(SyncChange change, const Values&... values) {
    if (!IsAnnounced()) return;
    steps.Write(change, values...);
    MarkChanged();
  }

 private:
  /// Reads the values of one step, applies it and fires the handler as a client.
  virtual void ReadStep(SyncChange change, WireReader& reader) = 0;

  void WriteChanges(WireWriter& writer) final;
  void ReadChanges(WireReader& reader) final;

  WireWriter steps;
};

}  // namespace net
}  // namespace varnokast
