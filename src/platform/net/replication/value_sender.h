#pragma once

#include "platform/net/replication/audience.h"
#include "platform/net/replication/member_ref.h"

namespace varnokast::net {

/// Decides when the server's changed states are sent, and sends them.
///
/// Reliable ones go at the end of the frame, or before the next call, spawn or despawn. Unreliable ones go in batches,
/// the more seldom the larger they are, so that they keep to a budget. One that has come to rest is sent a last time
/// reliably, which is what makes it converge.
class ValueSender {
 public:
  explicit ValueSender(const Audience& audience) : audience(audience) {}

  /// Takes on a state that has changed, until observers have it.
  void Enlist(SyncedState& state);

  /// Sends the reliable changes that no rate limit holds back.
  void SendUnlimited();
  /// As `SendUnlimited`, and the object's rate-limited reliable changes too.
  void SendReliableOf(const NetworkObject& object);
  /// Reliably sends all that observers may lack of the object.
  void SendEverythingOf(const NetworkObject& object);
  /// Once a frame.
  void SendDue(double time);

  struct Selection {
    bool shared = false;
    bool ownerOnly = false;
  };
  /// A stamp, then each selected state's slot and whole value.
  void WriteStates(WireWriter& writer, const NetworkObject& object, Selection selection);

 private:
  using List = std::vector<MemberRef<SyncedState>>;

  /// Drops from the list what is gone or despawned, and what `finish` says is finished.
  template <class Finish>
  void Sweep(List& list, Finish finish);
  static bool IsSentTo(Connection reader, const Audience::Observer& observer, const SyncedState& state);

  void SendReliably(SyncedState& state);
  void SendBatch();

  const Audience& audience;
  List unlimited;
  List limited;
  List unreliable;
  uint32_t stamp = 0;
  double now = 0;
  double nextBatchAt = 0;
};

}  // namespace varnokast::net
