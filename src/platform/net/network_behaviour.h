#pragma once

#include <span>

#include "platform/net/connection.h"
#include "platform/scene/component.h"

namespace varnokast {

class NetworkObject;

namespace net {
class Call;
class SyncedState;
class Replica;
class Replicator;
class ValueSender;
}  // namespace net

/// A component with synchronised values (synced.h, synced_list.h, synced_map.h, synced_timer.h) and remote calls
/// (remote_call.h). It belongs to the `NetworkObject` on its object, or else the nearest one above.
class NetworkBehaviour : public Component {
 public:
  /// Throws when there is none.
  NetworkObject& GetNetworkObject() const;

  // These hold from before the first start hook until after the last stop hook. On a host both sides do.
  bool IsServer() const { return onServer; }
  bool IsClient() const { return onClient; }
  bool IsSpawned() const;

  /// Nobody for an object that the server keeps. Known on every peer.
  Connection Owner() const;
  /// Whether this peer's client owns the object.
  bool IsOwner() const;
  /// In a stop hook: the object stops because the connection or its scene ends, not because it was despawned.
  bool IsTearingDown() const;

  // As on `NetworkObject`.
  void Spawn(Connection owner = {}) const;
  void Despawn() const;

  /// Its remote calls, in the order of their declaration.
  std::span<net::Call* const> DeclaredCalls() const { return declaredCalls; }

 protected:
  // Each runs on all behaviours of the object, enabled or not, before the next runs on any, in this order. A failure is
  // logged and ends only that call.

  /// Once on each peer, a host included.
  virtual void OnNetworkStart() {}
  virtual void OnServerStart() {}
  virtual void OnClientStart() {}
  virtual void OnServerStop() {}
  virtual void OnClientStop() {}
  virtual void OnNetworkStop() {}

 private:
  friend class NetworkObject;
  friend class net::Call;
  friend class net::SyncedState;

  Ref<NetworkObject> networkObject;
  std::vector<net::SyncedState*> declaredStates;
  std::vector<net::Call*> declaredCalls;
  std::array<bool, 3> startedSides{};
  // Those of its NetworkObject, kept here as well since most hooks ask at every frame.
  bool onServer = false;
  bool onClient = false;

  AUTHORED(NetworkBehaviour, Component, ())
};

}  // namespace varnokast
