/*
 * Forwards requests to the current NetworkServer and NetworkClient, and itself keeps only the
 * transport chosen for the client.
 */
#include "platform/net/transport_multiplexer.h"

#include "platform/net/network_client.h"
#include "platform/net/network_server.h"

namespace varnokast {

bool TransportMultiplexer::StartServer(TransportKind kind, const std::string& bindAddress, uint16_t port) {
  const bool listening = NetworkServer::Current().Listen(kind, bindAddress, port);
  if (!listening) LogError("The server cannot listen on {}:{}", bindAddress, port);
  return listening;
}

void TransportMultiplexer::StopServer(TransportKind kind) { NetworkServer::Current().StopListening(kind); }

void TransportMultiplexer::StartClient(const std::string& address, uint16_t port, std::string ticket) {
  // The kind is read at this moment, so SetClientTransport has to be called first; otherwise the
  // client connects in process.
  NetworkClient::Current().Connect(clientTransport, address, port, std::move(ticket));
}

}  // namespace varnokast
