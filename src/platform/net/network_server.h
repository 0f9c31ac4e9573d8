#pragma once

#include <limits>
#include <map>

#include "platform/net/connection.h"
#include "platform/net/transport/transport_kind.h"
#include "platform/scene/runtime.h"

namespace varnokast {

class Authenticator;
class Endpoint;
class Network;
class Scene;
class WireReader;
struct TransportEvent;

namespace net {
class Replicator;
struct RemoteClient;
}  // namespace net

/// A runtime's server: its clients and its global scenes. A `TransportMultiplexer` starts it, which spawns the objects
/// of the scenes loaded by then. Replacing the loaded scenes stops it.
class NetworkServer final : public Object {
 public:
  /// Started comes before the client is authenticated; Stopped before the objects that it owned are despawned.
  Event<Connection, ConnectionState> onRemoteConnectionState;
  /// A client has gone, and what it still owns after this is despawned.
  Event<Connection> onPreDestroyClientObjects;
  /// Seconds of silence after which a client is lost; none waits for ever.
  std::optional<float> remoteTimeout = 15;

  explicit NetworkServer(Network& network);
  ~NetworkServer() override;
  static NetworkServer& Current();

  bool IsStarted() const { return replicator != nullptr; }
  /// Sends what is waiting, drops every client and stops every object.
  void Stop();
  /// Started, and not taking the objects down in `Stop`: what goes while it does was not destroyed in the battle.
  bool IsServing() const { return IsStarted() && !closing; }

  /// Adds the scenes here, on every client and on each that joins later. Their objects are spawned together once their
  /// start hooks have run; until then the server takes no message. Throws for a scene that cannot be loaded.
  void LoadGlobalScenes(const std::vector<std::string>& names, const std::string& active);

  /// The admitted clients, oldest first.
  std::vector<Connection> Clients() const;
  /// Whether it is this runtime's own client, over the in-process transport.
  bool IsLocal(Connection connection) const;
  /// What the client showed when it connected. Empty once it has left.
  std::string TicketOf(Connection connection) const;
  /// At once. The client is told the reason.
  void Disconnect(Connection connection, const std::string& reason);

 private:
  friend class Authenticator;
  friend class Network;
  friend class NetworkObject;
  friend class TransportMultiplexer;

  using Client = net::RemoteClient;

  bool Listen(TransportKind kind, const std::string& address, uint16_t port);
  void StopListening(TransportKind kind);
  void SpawnObjectsOf(const std::vector<Ref<Scene>>& scenes);

  void Receive();
  void Handle(TransportKind kind, const TransportEvent& event);
  void ReadPacket(Client& client, const TransportEvent& event);
  void ReadMessage(Client& client, WireReader& reader);
  void ReadHello(Client& client, WireReader& reader);
  void OnAuthenticationResult(Connection connection, bool passed);
  /// Makes room, when too many connections have not greeted.
  void DisplaceStranger();
  void DropOverdueClients();
  void Flush();

  std::shared_ptr<Client> Find(Connection connection) const;
  /// A copy, since what a client's message or departure sets off may drop others.
  std::vector<std::shared_ptr<Client>> AllClients() const;
  /// Logs why, but of clients who have not been admitted only one in each stretch of time, and later how many more.
  void Refuse(Client& client, const std::string& reason);
  void TellOfDroppedStrangers();
  void Drop(Client& client);

  Network& network;
  std::array<std::unique_ptr<Endpoint>, kTransportKindCount> endpoints;
  std::map<Connection, std::shared_ptr<Client>> clients;
  std::shared_ptr<net::Replicator> replicator;
  std::optional<Ref<Authenticator>> authenticator;
  int32_t nextClientId = 0;
  bool closing = false;
  int strangersUntold = 0;
  double strangersToldAt = -std::numeric_limits<double>::infinity();

  std::vector<Ref<Scene>> openingScenes;
  uint64_t openingFrame = 0;
};

}  // namespace varnokast
