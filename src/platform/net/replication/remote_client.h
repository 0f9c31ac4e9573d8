#pragma once

#include "platform/net/replication/link.h"
#include "platform/net/transport/transport_kind.h"

namespace varnokast::net {

/// What a server knows of one client.
struct RemoteClient {
  enum class Stage : uint8_t { Connected, Greeted, Admitted, Gone };

  Connection connection;
  TransportKind transport;
  Link link;
  double connectedAt;
  Stage stage = Stage::Connected;
  std::string ticket;

  bool IsLocal() const { return transport == TransportKind::InProcess; }

  /// Charges a packet or message to the client's allowance, which refills with time. False when that has run out.
  bool Charge(size_t bytes, double now);

  double debt = 0;  ///< bytes
  double chargedAt = 0;
};

}  // namespace varnokast::net
