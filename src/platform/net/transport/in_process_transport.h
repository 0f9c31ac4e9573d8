#pragma once

#include "platform/net/transport/transport.h"

namespace varnokast {

/// Hands packets between the server and the client of one runtime. It opens no socket and ignores addresses.
/// A client may connect before the server listens: it waits until then.
class InProcessTransport final : public Transport {
 public:
  std::unique_ptr<Endpoint> Listen(const std::string& address, uint16_t port) override;
  std::unique_ptr<Endpoint> Connect(const std::string& address, uint16_t port) override;

 private:
  struct Pipe;
  class End;

  std::shared_ptr<Pipe> Join(size_t side);

  std::weak_ptr<Pipe> pipe;
};

}  // namespace varnokast
