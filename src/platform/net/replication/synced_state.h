#pragma once

#include "platform/net/channel.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/replication/handler.h"
#include "platform/net/wire/wire_format.h"

namespace varnokast {

enum class Readers : uint8_t { Observers, Owner };

/// What happened to an item of a synchronised list or map.
enum class SyncChange : uint8_t { Added, Set, Removed };
DESCRIBE_ENUM(SyncChange, Added, Set, Removed)

namespace net {

/// What synchronised values, lists, maps and timers share: their place in the behaviour and their way to the wire.
class SyncedState {
 public:
  SyncedState(const SyncedState&) = delete;
  SyncedState& operator=(const SyncedState&) = delete;

 protected:
  struct Rules {
    Readers readers = Readers::Observers;
    Channel channel = Channel::Reliable;
    float interval = 0;
    bool hasHandler = false;
  };

  SyncedState(NetworkBehaviour* behaviour, Rules rules);
  ~SyncedState() = default;

  /// False, with a warning, on a peer where the object runs as a client's copy.
  bool MayWrite() const;
  /// Whether observers already hold this state, so that a change has to be sent.
  bool IsAnnounced() const { return progress.announced; }
  /// Whether handlers fire now. Until the object has started they are held back.
  bool IsReacting() const { return progress.reacting; }
  bool HasHandler() const { return rules.hasHandler; }
  void MarkChanged();

  NetworkBehaviour& behaviour;

 private:
  friend class varnokast::NetworkObject;
  friend class Replica;
  friend class Replicator;
  friend class ValueSender;

  virtual void WriteAll(WireWriter& writer) const = 0;
  /// Takes the whole state without firing the handler. On a host it touches only what the client side has seen.
  virtual void ReadAll(WireReader& reader) = 0;
  /// Writes what changed since the last time, and forgets it.
  virtual void WriteChanges(WireWriter& writer) { WriteAll(writer); }
  /// Applies changes and fires the handler as a client.
  virtual void ReadChanges(WireReader& reader);
  /// Fires the handler for the state that one side has not been told of.
  virtual void CatchUp(bool asServer) = 0;

  /// Starts afresh with each spawn.
  struct Progress {
    bool announced = false;
    bool reacting = false;
    bool listed = false;  ///< on the server: the sender has it in one of its lists
    bool changed = false;  ///< on the server: since it was last sent
    /// On the server: the id of the object that announced it, for as long as it is announced.
    uint32_t object = 0;
    double sentAt = -1e9;  ///< on the server, seconds
    uint32_t stamp = 0;  ///< on a client: how recent its unreliable value is
  };

  Rules rules;
  uint32_t slot = 0;  ///< among all the states of the object
  Progress progress;
};

}  // namespace net
}  // namespace varnokast
