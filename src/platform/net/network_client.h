#pragma once

#include <deque>

#include "platform/net/connection.h"
#include "platform/net/transport/transport_kind.h"
#include "platform/net/wire/wire_format.h"
#include "platform/scene/runtime.h"

namespace varnokast {

class Endpoint;
class Network;
struct TransportEvent;

namespace net {
class Call;
class Link;
struct Message;
}  // namespace net

/// A runtime's connection to a server. A `TransportMultiplexer` starts it. Replacing the loaded scenes stops it.
class NetworkClient final : public Object {
 public:
  /// Started comes once the server has answered, and is the time to authenticate. Stopped comes after the objects' stop
  /// hooks, and also ends an attempt that never got through.
  Event<ConnectionState> onConnectionState;
  /// Seconds of silence after which the server is lost; none waits for ever.
  std::optional<float> remoteTimeout = 15;

  explicit NetworkClient(Network& network);
  ~NetworkClient() override;
  static NetworkClient& Current();

  ConnectionState State() const { return state; }
  bool IsStarted() const { return state == ConnectionState::Started; }
  /// How the server and the other clients know this one. Nobody unless it is started.
  Connection LocalConnection() const { return connection; }
  /// Why the last connection ended. Empty when this side ended it.
  const std::string& StopReason() const { return stopReason; }

  /// Sends what is waiting and leaves, at once.
  void Stop() { End(""); }

  /// Sends a record to the server's `Authenticator`, reliably. It is all that a server reads before admission.
  template <class T>
  void Broadcast(const T& record) {
    WireWriter payload;
    payload.Write(record);
    SendBroadcast(payload);
  }

 private:
  friend class Network;
  friend class NetworkServer;
  friend class TransportMultiplexer;
  friend class net::Call;

  void Connect(TransportKind kind, const std::string& address, uint16_t port, std::string newTicket);
  /// Whether it is busy with the server of another runtime.
  bool IsVisiting() const { return endpoint && transport != TransportKind::InProcess; }

  void Receive();
  void ReceiveAll();
  void Handle(const TransportEvent& event);
  void Send(net::Message message);
  void SendBroadcast(const WireWriter& payload);
  void Flush();

  void End(std::string reason);
  void SetState(ConnectionState next);

  Network& network;
  TransportKind transport = TransportKind::InProcess;
  std::unique_ptr<Endpoint> endpoint;
  std::unique_ptr<net::Link> link;
  std::deque<Bytes> inbox;  ///< messages
  std::string ticket;
  ConnectionState state = ConnectionState::Stopped;
  Connection connection;
  std::string stopReason;
  double startedAt = 0;
};

}  // namespace varnokast
