/*
 * Takes one client's connection from the attempt to its end. Connect opens an endpoint, the
 * transport's Connected event creates the link and sends the Hello, and the server's Welcome
 * brings the connection and the Started state. Reliable messages then pass through the inbox to
 * the replica one at a time, while unreliable packets go to it directly. A stop, a Goodbye, a
 * timeout and malformed data all lead to End, which clears the way for the next Connect.
 */
#include "platform/net/network_client.h"

#include "platform/net/network.h"
#include "platform/net/replication/link.h"
#include "platform/net/replication/replicator.h"

namespace varnokast {

using net::Message;
using net::MessageKind;

NetworkClient::NetworkClient(Network& network) : network(network) {}

NetworkClient::~NetworkClient() = default;

NetworkClient& NetworkClient::Current() { return Network::Current().client; }

void NetworkClient::Connect(TransportKind kind, const std::string& address, uint16_t port, std::string newTicket) {
  if (state != ConnectionState::Stopped || (kind != TransportKind::InProcess && network.server.IsStarted())) {
    throw std::logic_error("this runtime's network is in use");
  }
  transport = kind;
  endpoint = network.TransportOf(kind).Connect(address, port);
  ticket = std::move(newTicket);
  stopReason.clear();
  startedAt = Time::Real();
  SetState(ConnectionState::Starting);
}

void NetworkClient::Receive() {
  constexpr double kTimeToConnect = 10;  // seconds
  if (state == ConnectionState::Stopped) return;
  // Connect accepts an address that gave no endpoint, and the failure is told here, so listeners
  // see Starting before Stopped.
  if (!endpoint) return End("the address cannot be reached");
  try {
    ReceiveAll();
    network.replica.DeliverHostInbox();
  } catch (const WireError& error) {
    End(error.what());
  }

  if (!IsVisiting()) return;
  if (!IsStarted() && Time::Real() - startedAt > kTimeToConnect) {
    End("the server does not answer");
  } else if (IsStarted() && remoteTimeout && inbox.empty() && link->SilentFor(Time::Real()) > *remoteTimeout) {
    End("the connection timed out");
  }
}

void NetworkClient::ReceiveAll() {
  while (endpoint) {
    if (inbox.empty()) {
      const std::optional<TransportEvent> event = endpoint->Poll();
      if (!event) return;
      Handle(*event);
      continue;
    }
    // Taken off the queue before it is handled, because handling can reach End, which clears the
    // inbox.
    const Bytes message = std::move(inbox.front());
    inbox.pop_front();
    WireReader reader(message);
    const auto kind = reader.Read<MessageKind>();
    if (kind == MessageKind::Goodbye) return End(reader.ReadString());
    // Both sides are equal in two cases, a Welcome after the start and anything else before it. A
    // Goodbye fits either state and is therefore read earlier.
    if (IsStarted() == (kind == MessageKind::Welcome)) throw WireError("a message is out of place");
    if (kind == MessageKind::Welcome) {
      connection = reader.Read<Connection>();
      SetState(ConnectionState::Started);
    } else {
      network.replica.Receive(kind, reader);
    }
    // As on the server, a scene's start hooks run before its objects are spawned.
    if (kind == MessageKind::LoadScenes) return;
  }
}

void NetworkClient::Handle(const TransportEvent& event) {
  if (event.kind == TransportEvent::Kind::Disconnected) return End("the server closed the connection");
  if (event.kind == TransportEvent::Kind::Connected) {
    link = std::make_unique<net::Link>(*endpoint, kServerPeer, Time::Real());
    const Message hello = Message::Of(MessageKind::Hello, net::kProtocolVersion);
    hello.body->WriteUnsigned(Network::ContentVersion());
    hello.body->Write(std::exchange(ticket, {}));
    return Send(hello);
  }
  link->NoteHeard(Time::Real());
  if (event.channel != Channel::Reliable) return network.replica.ReceiveBatch(event.packet);
  for (WireReader packet(event.packet); !packet.AtEnd();) {
    const ByteView message = packet.ReadBlock();
    // Copied, since the message must outlast the event that carried it.
    inbox.emplace_back(message.begin(), message.end());
  }
}

void NetworkClient::Send(Message message) {
  if (link) link->Send(std::move(message));
}

void NetworkClient::SendBroadcast(const WireWriter& payload) {
  if (!IsStarted()) return LogWarning("A broadcast was not sent: the client is not started");
  const Message message = Message::Of(MessageKind::Broadcast);
  message.body->WriteBytes(payload.View());
  Send(message);
}

void NetworkClient::Flush() {
  if (link) link->Flush(Time::Real());
  if (endpoint) endpoint->Flush();
}

void NetworkClient::End(std::string reason) {
  // The state changes first, so a stop hook that calls Stop comes back here and returns at once.
  if (std::exchange(state, ConnectionState::Stopped) == ConnectionState::Stopped) return;
  // Only the program's own server is reached in process: the battle that it hosted has closed, no network failed.
  if (!reason.empty() && transport == TransportKind::InProcess) {
    Log("The battle that this game hosted has closed");
  } else if (!reason.empty()) {
    Log("The connection to the server has ended: {}", reason);
  }
  stopReason = std::move(reason);
  if (link) std::exchange(link, nullptr)->Close();
  if (endpoint) network.Retire(std::move(endpoint));
  inbox.clear();
  // On a host the server may live on without its own client. This needs the old connection, which
  // is cleared only further down.
  if (network.server.IsStarted()) network.GetReplicator().RemoveObserver(connection);
  network.replica.Stop();
  connection = {};
  SetState(ConnectionState::Stopped);
}

void NetworkClient::SetState(ConnectionState next) {
  state = next;
  Guarded("a connection listener", nullptr, [&] { onConnectionState.Raise(next); });
}

}  // namespace varnokast
