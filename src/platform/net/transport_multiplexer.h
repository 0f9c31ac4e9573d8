#pragma once

#include "platform/net/transport/transport_kind.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Starts the runtime's server and client on its transports. The server may listen on both at once; a runtime whose
/// server and in-process client both run is a host.
class TransportMultiplexer final : public Component {
 public:
  /// Starts the server before it returns. False, with an error in the log, when the address cannot be used.
  bool StartServer(TransportKind kind, const std::string& bindAddress, uint16_t port);
  /// Drops the clients of that transport, and stops the server if it has no other.
  void StopServer(TransportKind kind);

  void SetClientTransport(TransportKind kind) { clientTransport = kind; }
  /// The outcome comes in a later frame, as the client's connection state. The server's authenticator sees the ticket.
  void StartClient(const std::string& address, uint16_t port, std::string ticket = {});

 private:
  TransportKind clientTransport = TransportKind::InProcess;

  AUTHORED(TransportMultiplexer, Component, ())
};

}  // namespace varnokast
