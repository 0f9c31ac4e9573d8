#pragma once

#include "platform/net/replication/member_ref.h"

namespace varnokast {

namespace net {
class ObjectTable;
enum class Side : uint8_t { Network, Server, Client };
}  // namespace net

/// Makes its object, with the networked behaviours on and below it, exist on the server and on every client. It stands
/// on the root of a template, or on an object of a scene that every peer loads.
class NetworkObject final : public Component {
 public:
  /// It notes its behaviours before any of them can be removed, and stops them while all are still there.
  static constexpr int kCreationOrder = -1'000'000;

  /// For a scene object: whether the server spawns it with its scene (if it is inactive then, when it first starts),
  /// or leaves it until `Spawn` is called.
  bool spawnWithScene = true;

  bool IsServer() const { return onServer; }
  bool IsClient() const { return onClient; }
  bool IsSpawned() const { return id != 0; }
  /// What names it on the wire; 0 until it is spawned.
  uint32_t NetworkId() const { return id; }
  Connection Owner() const { return owner; }
  bool IsOwner() const;

  /// Activates the object and runs its start hooks before it returns. A client that has left cannot be the owner: the
  /// object then has none. Throws unless the server runs.
  void Spawn(Connection newOwner = {});
  /// Stops the object before it returns and destroys it on every peer. Does nothing unless it runs on this server.
  void Despawn();
  /// For the server. An object is despawned when its owner leaves; one with no owner stays.
  void SetOwner(Connection newOwner);

 private:
  friend class NetworkBehaviour;
  friend class NetworkServer;
  friend class net::Call;
  friend class net::ObjectTable;
  friend class net::Replica;
  friend class net::Replicator;
  friend class net::SyncedState;
  friend class net::ValueSender;

  void OnCreate() override { AdoptBehaviours(GetObject()); }
  void OnStart() override;
  void OnDestroy() override;

  bool IsSceneObject() const { return GetObject().IndexInScene() != 0; }
  bool IsRunning() const { return IsSpawned() && !stopping; }
  /// Those whose behaviours still exist.
  std::vector<net::SyncedState*> States() const;

  void AdoptBehaviours(const SceneObject& object);
  /// Sets where it runs, for its behaviours too.
  void SetSides(bool server, bool client);
  void Enter(uint32_t newId, Connection newOwner);
  void RunStartHooks(net::Side side);
  /// Fires the change handlers that were held back, and lets later ones fire at once.
  void CatchUpHandlers(bool asServer);
  void RunStopHooks(net::Side side);
  void Leave();

  // A member's place in these lists is its id on the wire, so nothing is ever removed from them.
  std::vector<Ref<NetworkBehaviour>> behaviours;
  std::vector<net::MemberRef<net::SyncedState>> states;
  std::vector<net::MemberRef<net::Call>> calls;

  uint32_t id = 0;
  Connection owner;
  bool onServer = false;
  bool onClient = false;
  bool stopping = false;  ///< stays set once it has stopped
  bool tearingDown = false;
  bool spawnsOnStart = false;

  AUTHORED(NetworkObject, Component, (spawnWithScene, Despawn))
};

}  // namespace varnokast
