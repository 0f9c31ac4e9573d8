/*
 * Admits clients over several transports and hands their calls to the replicator. A newcomer is
 * Connected until its Hello is accepted, then Greeted, and Admitted once authentication passes;
 * the stage decides which messages it may send, and only admission makes it an observer. Receive
 * reads the endpoints and then drops whoever is overdue, and Flush sends what is due. Refusals and
 * disconnects end in Drop, which also despawns what the client owned. The first transport to open
 * starts the server, and closing the last one stops it.
 */
#include "platform/net/network_server.h"

#include "platform/net/authenticator.h"
#include "platform/net/network.h"
#include "platform/net/replication/remote_client.h"
#include "platform/net/replication/replicator.h"
#include "platform/scene/scenes.h"

namespace varnokast {
namespace {

using net::Message;
using net::MessageKind;
using ClientStage = net::RemoteClient::Stage;

/// A phone greets and shows its ticket as soon as it is connected, so whoever has not been admitted by then is a
/// stranger who holds a place in the table.
constexpr double kTimeToAuthenticate = 3;  ///< seconds
/// Beyond it, a newcomer displaces the stranger who has waited longest without greeting.
constexpr size_t kMostStrangers = 64;
// A client whose link has more than this waiting is dropped as too slow.
constexpr size_t kMaxBacklog = 2 * 1024 * 1024;  ///< bytes
// Counted for each transport. What is left over waits for the next frame.
constexpr int kMaxEventsPerFrame = 4096;
/// A flood drops strangers by the thousand: the log tells of one in each stretch of this long, and of how many more.
constexpr double kStrangersToldEvery = 10;  ///< seconds

}  // namespace

NetworkServer::NetworkServer(Network& network) : network(network) {}

NetworkServer::~NetworkServer() = default;

NetworkServer& NetworkServer::Current() { return Network::Current().server; }

bool NetworkServer::Listen(TransportKind kind, const std::string& address, uint16_t port) {
  std::unique_ptr<Endpoint>& endpoint = endpoints[ToUnderlying(kind)];
  if (endpoint || network.client.IsVisiting()) throw std::logic_error("this runtime's network is in use");
  endpoint = network.TransportOf(kind).Listen(address, port);
  if (!endpoint) return false;
  // Only the first transport to open creates the replicator and spawns the scene objects; a second
  // one joins the running server.
  if (!IsStarted()) {
    replicator = std::make_shared<net::Replicator>(network);
    SpawnObjectsOf({Scenes().Loaded().begin(), Scenes().Loaded().end()});
  }
  return true;
}

void NetworkServer::StopListening(TransportKind kind) {
  std::unique_ptr<Endpoint>& endpoint = endpoints[ToUnderlying(kind)];
  if (!endpoint) return;
  const auto open = std::ranges::count_if(endpoints, [](const auto& other) { return other != nullptr; });
  // With both transports open the count is 2, and only the clients of this one are dropped. With
  // one left the whole server stops, and Stop comes back here with closing set, which leads past
  // this line.
  if (open == 1 && !closing) return Stop();
  for (const std::shared_ptr<Client>& client : AllClients()) {
    if (client->transport == kind) Disconnect(client->connection, "the server has stopped");
  }
  // Tested again, since a listener that hears of a disconnect may have closed this transport
  // itself.
  if (endpoint) network.Retire(std::move(endpoint));
}

void NetworkServer::Stop() {
  // While closing is set, a stop hook that calls Stop returns here, and NetworkObject::Spawn does
  // nothing.
  if (!IsStarted() || std::exchange(closing, true)) return;
  // The order matters: the last values go out while the clients still observe, a host's own client
  // takes its share before Drop clears the inbox, and the objects are torn down once nobody
  // observes.
  replicator->Values().SendUnlimited();
  network.replica.DeliverHostInbox();
  for (const auto& [connection, client] : clients) replicator->RemoveObserver(connection);
  network.objects.TearDown();
  for (const TransportKind kind : {TransportKind::InProcess, TransportKind::Udp}) StopListening(kind);
  // Drop uses the replicator while the transports close, so it can go only now.
  replicator = nullptr;
  // Scenes left here would make a later Receive spawn their objects without a replicator.
  openingScenes.clear();
  closing = false;
}

void NetworkServer::LoadGlobalScenes(const std::vector<std::string>& names, const std::string& active) {
  if (!IsStarted()) throw std::logic_error("only a running server loads global scenes");
  replicator->AnnounceScenes(names, active);
  for (Ref<Scene>& scene : Network::LoadScenes(names, active)) openingScenes.push_back(std::move(scene));
  // Whenever in this frame we are, all of the next one lies before that.
  openingFrame = Time::Frame() + 2;
}

void NetworkServer::SpawnObjectsOf(const std::vector<Ref<Scene>>& scenes) {
  std::vector<Ref<NetworkObject>> objects;
  for (const Ref<Scene>& scene : scenes) {
    // A scene may have gone while it waited for its opening frame.
    if (!scene) continue;
    for (const auto& behaviour : scene->Root().GetComponentsInChildren<NetworkBehaviour>(Search::WithInactive)) {
      if (!behaviour->GetComponentInParent<NetworkObject>()) {
        LogError("'{}' has a networked behaviour but no NetworkObject", behaviour->GetObject().Path());
      }
    }
    for (const auto& object : scene->Root().GetComponentsInChildren<NetworkObject>(Search::WithInactive)) {
      if (!object->IsSceneObject() || !object->spawnWithScene || object->IsSpawned()) continue;
      // An inactive object is left out here and spawns itself from OnStart, once it is first
      // activated.
      object->spawnsOnStart = !object->GetObject().IsActive();
      if (!object->spawnsOnStart) objects.push_back(object);
    }
  }
  replicator->Spawn(objects, {});
}

std::vector<Connection> NetworkServer::Clients() const {
  std::vector<Connection> admitted;
  for (const auto& [connection, client] : clients) {
    if (client->stage == ClientStage::Admitted) admitted.push_back(connection);
  }
  return admitted;
}

bool NetworkServer::IsLocal(Connection connection) const {
  const std::shared_ptr<Client> client = Find(connection);
  return client && client->IsLocal();
}

std::string NetworkServer::TicketOf(Connection connection) const {
  const std::shared_ptr<Client> client = Find(connection);
  return client ? client->ticket : "";
}

void NetworkServer::Disconnect(Connection connection, const std::string& reason) {
  // Holding the shared pointer keeps the client alive after Drop has erased it from the table.
  const std::shared_ptr<Client> client = Find(connection);
  if (!client) return;
  // Must be sent before Drop closes the link.
  client->link.Send(Message::Of(MessageKind::Goodbye, reason));
  Drop(*client);
}

void NetworkServer::Receive() {
  // Scenes loaded in frame 100 have their objects spawned in frame 102, so their start hooks have
  // had the whole of frame 101 to run.
  if (!openingScenes.empty() && Time::Frame() >= openingFrame) SpawnObjectsOf(std::exchange(openingScenes, {}));
  // Until then nothing is polled and nobody is dropped as overdue: the clients' messages wait
  // until the objects they may concern are spawned.
  if (!openingScenes.empty()) return;
  for (const TransportKind kind : {TransportKind::InProcess, TransportKind::Udp}) {
    const std::unique_ptr<Endpoint>& endpoint = endpoints[ToUnderlying(kind)];
    // The endpoint is tested each time, because handling an event can close this transport.
    for (int count = 0; endpoint && count < kMaxEventsPerFrame; ++count) {
      const std::optional<TransportEvent> event = endpoint->Poll();
      if (!event) break;
      Handle(kind, *event);
    }
  }
  DropOverdueClients();
  // Tells of the last strangers even when no further refusal follows.
  if (strangersUntold > 0 && Time::Real() - strangersToldAt >= kStrangersToldEvery) TellOfDroppedStrangers();
}

void NetworkServer::Handle(TransportKind kind, const TransportEvent& event) {
  Endpoint& endpoint = *endpoints[ToUnderlying(kind)];
  if (event.kind == TransportEvent::Kind::Connected) {
    // Comes before the newcomer is added, so it cannot be the one displaced.
    DisplaceStranger();
    const Connection connection{nextClientId++};
    clients[connection] =
        std::make_shared<Client>(Client{connection, kind, net::Link(endpoint, event.peer, Time::Real()), Time::Real()});
    return;
  }
  // An event names only its endpoint and peer, so the client is found through its link.
  for (const std::shared_ptr<Client>& client : AllClients()) {
    if (!client->link.Is(endpoint, event.peer)) continue;
    return event.kind == TransportEvent::Kind::Received ? ReadPacket(*client, event) : Drop(*client);
  }
}

void NetworkServer::ReadPacket(Client& client, const TransportEvent& event) {
  client.link.NoteHeard(Time::Real());
  try {
    // Charged before the channel is looked at, so unreliable packets count too, although they are
    // then ignored.
    if (!client.Charge(event.packet.size(), Time::Real())) throw WireError("too much is sent");
    if (event.channel != Channel::Reliable) return;
    // A message can get its sender dropped, and the rest of the packet is then left unread.
    for (WireReader packet(event.packet); !packet.AtEnd() && client.stage != ClientStage::Gone;) {
      // The bytes were charged with the packet, so each message in it adds a charge of size zero.
      if (!client.Charge(0, Time::Real())) throw WireError("too much is sent");
      WireReader message(packet.ReadBlock());
      ReadMessage(client, message);
    }
  } catch (const WireError& error) {
    // Malformed input costs the sender its connection and does not reach the frame loop.
    Refuse(client, error.what());
  }
}

void NetworkServer::ReadMessage(Client& client, WireReader& reader) {
  const auto kind = reader.Read<MessageKind>();
  // A second Hello, a Broadcast before the greeting and a Call before admission all fall through
  // to the error.
  if (kind == MessageKind::Hello && client.stage == ClientStage::Connected) {
    ReadHello(client, reader);
  } else if (kind == MessageKind::Broadcast && client.stage != ClientStage::Connected) {
    if (authenticator && *authenticator) (*authenticator)->receive(reader, client.connection);
  } else if (kind == MessageKind::Call && client.stage == ClientStage::Admitted) {
    replicator->ReceiveCall(reader, client.connection);
  } else {
    throw WireError("a message is out of place");
  }
}

void NetworkServer::ReadHello(Client& client, WireReader& reader) {
  // Read before all else, because peers with different protocols may not agree on the layout of
  // what follows.
  if (reader.ReadUInt32() != net::kProtocolVersion) return Refuse(client, "the protocol versions differ");
  if (reader.ReadUnsigned() != Network::ContentVersion()) return Refuse(client, "the content versions differ");
  client.ticket = reader.ReadString();
  reader.ExpectEnd();
  if (authenticator && *authenticator && !(*authenticator)->MayPresent(client.ticket)) {
    return Refuse(client, "the ticket is not for this server");
  }

  // Set before the listeners run: one of them may report the authentication result at once, and
  // that is accepted only from a Greeted client.
  client.stage = ClientStage::Greeted;
  client.link.Send(Message::Of(MessageKind::Welcome, client.connection));
  Guarded("a connection listener", nullptr,
          [&] { onRemoteConnectionState.Raise(client.connection, ConnectionState::Started); });
  if (!authenticator) OnAuthenticationResult(client.connection, true);
}

void NetworkServer::OnAuthenticationResult(Connection connection, bool passed) {
  // The result may come many frames after the greeting, when the client has already left.
  const std::shared_ptr<Client> client = Find(connection);
  if (!client) return;
  if (!passed) return Refuse(*client, "authentication failed");
  // A pass that is reported twice must not add the observer again.
  if (client->stage != ClientStage::Greeted) return;
  client->stage = ClientStage::Admitted;
  // The server's own client is also given the host inbox, through which the replica receives
  // directly.
  replicator->AddObserver(connection, {&client->link, client->IsLocal() ? &network.replica.HostInbox() : nullptr});
}

void NetworkServer::DisplaceStranger() {
  std::shared_ptr<Client> longest;
  size_t strangers = 0;
  for (const auto& [connection, client] : clients) {
    if (client->stage != ClientStage::Connected || client->IsLocal()) continue;
    ++strangers;
    if (!longest || client->connectedAt < longest->connectedAt) longest = client;
  }
  // With 63 strangers waiting the newcomer simply joins them; with 64 the one that has waited
  // longest goes first, so the number stays at 64.
  if (strangers >= kMostStrangers) Refuse(*longest, "too many are waiting to greet");
}

void NetworkServer::DropOverdueClients() {
  const double now = Time::Real();
  for (const std::shared_ptr<Client>& client : AllClients()) {
    // A stall of this process silences its own client, and proves nothing about it.
    if (client->stage == ClientStage::Gone || client->IsLocal()) continue;
    // Greeting does not restart the clock: the three seconds cover both the Hello and the
    // authentication.
    if (client->stage != ClientStage::Admitted && now - client->connectedAt > kTimeToAuthenticate) {
      Refuse(*client, "authentication took too long");
    } else if (remoteTimeout && client->link.SilentFor(now) > *remoteTimeout) {
      Refuse(*client, "the connection timed out");
    } else if (client->link.Backlog() > kMaxBacklog) {
      Refuse(*client, "the connection is too slow");
    }
  }
}

void NetworkServer::Flush() {
  if (!IsStarted()) return;
  // Values go into the links, links into the endpoints and endpoints out to the peers, so this
  // order lets a value leave in the frame in which it falls due.
  replicator->Values().SendDue(Time::Real());
  for (const auto& [connection, client] : clients) client->link.Flush(Time::Real());
  for (const std::unique_ptr<Endpoint>& endpoint : endpoints) {
    if (endpoint) endpoint->Flush();
  }
}

std::shared_ptr<net::RemoteClient> NetworkServer::Find(Connection connection) const {
  const auto found = clients.find(connection);
  return found == clients.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<net::RemoteClient>> NetworkServer::AllClients() const {
  // A copy that shares ownership, because callers drop clients while they walk through it, which
  // erases entries of the table itself.
  std::vector<std::shared_ptr<Client>> all;
  for (const auto& [connection, client] : clients) all.push_back(client);
  return all;
}

void NetworkServer::Refuse(Client& client, const std::string& reason) {
  const bool admitted = client.stage == ClientStage::Admitted;
  // If a stranger is logged at second 100, those refused up to second 110 are only counted, and
  // the count is then told in one line. The drop of an admitted client is logged each time.
  if (!admitted && Time::Real() - strangersToldAt < kStrangersToldEvery) {
    ++strangersUntold;
  } else {
    if (!admitted) TellOfDroppedStrangers();
    LogWarning("Client {} is dropped: {}", client.connection.clientId, reason);
  }
  Disconnect(client.connection, reason);
}

void NetworkServer::TellOfDroppedStrangers() {
  if (strangersUntold > 0) {
    LogWarning("{} more clients who had not been admitted were dropped in the last {:.0f} s", strangersUntold,
               Time::Real() - strangersToldAt);
  }
  strangersUntold = 0;
  strangersToldAt = Time::Real();
}

void NetworkServer::Drop(Client& client) {
  const Connection connection = client.connection;
  // The caller must hold a shared pointer to the client, since the erase below gives up the
  // table's. Marking and erasing it first means that a listener which disconnects the same client
  // finds nothing.
  const ClientStage stage = std::exchange(client.stage, ClientStage::Gone);
  client.link.Close();
  clients.erase(connection);
  replicator->RemoveObserver(connection);
  if (client.IsLocal()) network.replica.HostInbox().clear();
  // Listeners were never told that this client had started, so they do not hear of its end either.
  if (stage == ClientStage::Connected) return;

  // Raised while the client's objects still exist, so a listener can give them another owner and
  // keep them from the loop below.
  Guarded("a connection listener", nullptr, [&] { onPreDestroyClientObjects.Raise(connection); });
  Guarded("a connection listener", nullptr,
          [&] { onRemoteConnectionState.Raise(connection, ConnectionState::Stopped); });
  for (const Ref<NetworkObject>& object : network.objects.NewestFirst()) {
    if (object && object->Owner() == connection) object->Despawn();
  }
}

}  // namespace varnokast
