#pragma once

#include "platform/net/replication/synced_state.h"

namespace varnokast {

template <class T>
struct SyncOptions {
  T initial{};
  Readers readers = Readers::Observers;
  /// An unreliable value may skip steps and overtake calls, but always comes to rest on the server's value.
  Channel channel = Channel::Reliable;
  float interval = 0;  ///< the least seconds between two sends
};

/// A value of a networked behaviour that the server writes and clients read.
///
///     Synced<int32_t> positionXZ{this, {.channel = Channel::Unreliable}};
///     Synced<int16_t> health{this, &Health::OnHealthChanged};
///     void OnHealthChanged(int16_t previous, int16_t next, bool asServer);
///
/// The handler fires at once on the server, and on each client, a host's own included, when the value arrives. It
/// never fires for an equal value, and not before the object has started.
template <class T>
class Synced final : public net::SyncedState {
 public:
  using ChangeHandler = net::Handler<T, T, bool>;

  explicit Synced(NetworkBehaviour* behaviour, const SyncOptions<T>& options = {})
      : Synced(behaviour, ChangeHandler(), options) {}

  Synced(NetworkBehaviour* behaviour, ChangeHandler handler, const SyncOptions<T>& options = {})
      : SyncedState(behaviour, {options.readers, options.channel, options.interval, static_cast<bool>(handler)}),
        value(options.initial),
        toldAsServer(value),
        received(value),
        toldAsClient(value),
        handler(handler) {}

  const T& Get() const { return value; }

  /// For the server, before or after the spawn. An owning client may overwrite its own copy, which fires its handler,
  /// sends nothing and lasts until the server's next change.
  void Set(const T& next) {
    if (next == value) return;
    const bool ownCopy = !behaviour.IsServer() && behaviour.IsOwner();
    if (!ownCopy && !MayWrite()) return;
    value = next;
    if (ownCopy) received = next;
    MarkChanged();
    if (IsReacting()) CatchUp(!ownCopy);
  }

 private:
  void WriteAll(WireWriter& writer) const override { writer.Write(value); }

  void ReadAll(WireReader& reader) override {
    received = reader.Read<T>();
    if (!behaviour.IsServer()) value = received;
  }

  void CatchUp(bool asServer) override {
    T& told = asServer ? toldAsServer : toldAsClient;
    const T next = asServer ? value : received;
    if (told != next) {
      const T previous = std::exchange(told, next);
      if (HasHandler()) handler(behaviour, previous, next, asServer);
    }
  }

  // What the server reads and writes at each change comes first, on the line of the state's own sides; the handler,
  // which most values lack, and what a client keeps come after.
  T value;
  T toldAsServer;
  T received;  ///< on a host, `value` runs ahead of this
  T toldAsClient;
  ChangeHandler handler;
};

}  // namespace varnokast
