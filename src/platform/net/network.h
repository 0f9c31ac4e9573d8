#pragma once

#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "platform/net/replication/object_table.h"
#include "platform/net/replication/replica.h"
#include "platform/net/transport/transport.h"

namespace varnokast {

/// Holds the layer together in one runtime and gives it its place in the frame. Game code has no need of it.
class Network final : public Object {
 public:
  net::ObjectTable objects;
  net::Replica replica{*this};
  NetworkServer server{*this};
  NetworkClient client{*this};

  Network();
  static Network& Current() { return Runtime::Current().Get<Network>(); }

  Transport& TransportOf(TransportKind kind) const { return *transports[ToUnderlying(kind)]; }
  void ReplaceTransport(TransportKind kind, std::unique_ptr<Transport> transport);
  /// Keeps a closed endpoint until its last packets are out.
  void Retire(std::unique_ptr<Endpoint> endpoint);

  /// Only while the server runs.
  net::Replicator& GetReplicator() const { return *server.replicator; }

  /// Peers can only play together when theirs agree.
  static uint64_t ContentVersion();
  /// Adds those that are not loaded yet, and gives them. Throws a DataError.
  static std::vector<Ref<Scene>> LoadScenes(const std::vector<std::string>& names, const std::string& active);

 private:
  void Receive();
  void Send();
  void Stop();

  std::array<std::unique_ptr<Transport>, kTransportKindCount> transports;
  std::vector<std::unique_ptr<Endpoint>> retired;
};

}  // namespace varnokast
