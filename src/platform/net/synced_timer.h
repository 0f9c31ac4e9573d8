#pragma once

#include "platform/net/replication/synced_state.h"

namespace varnokast {

/// A count-down that the server starts. Only the start travels: each peer calls `Advance` every frame.
class SyncedTimer final : public net::SyncedState {
 public:
  explicit SyncedTimer(NetworkBehaviour* behaviour);

  /// Seconds, never below 0.
  float Remaining() const { return remaining; }

  void Start(float seconds);
  void Advance(float seconds);

 private:
  void WriteAll(WireWriter& writer) const override;
  void ReadAll(WireReader& reader) override;
  void CatchUp(bool) override {}

  float remaining = 0;
};

}  // namespace varnokast
