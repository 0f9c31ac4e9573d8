#pragma once

#include "platform/net/transport/transport.h"

namespace varnokast {

/// Reliable and unreliable packets over UDP and IPv4. It neither authenticates nor encrypts.
class UdpTransport final : public Transport {
 public:
  std::unique_ptr<Endpoint> Listen(const std::string& address, uint16_t port) override;
  std::unique_ptr<Endpoint> Connect(const std::string& address, uint16_t port) override;
};

}  // namespace varnokast
