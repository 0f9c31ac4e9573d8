#include "platform/net/transport/udp_transport.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/services_process.h"

namespace varnokast {
namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Whether the client has connected by then, while the server and it go on as they would.
bool ConnectsBy(Endpoint& server, Endpoint& client, SteadyClock::time_point deadline) {
  for (; SteadyClock::now() < deadline; std::this_thread::sleep_for(5ms)) {
    while (server.Poll()) {
    }
    server.Flush();
    while (const std::optional<TransportEvent> event = client.Poll()) {
      if (event->kind == TransportEvent::Kind::Connected) return true;
    }
    client.Flush();
  }
  return false;
}

// A stranger who begins as many connections as one address may hold and never finishes them keeps others of his
// address out only for a moment: ENet alone would keep their places for five seconds or more.
TEST(UdpTransport, ConnectionsThatAreNeverFinishedLoseTheirPlacesWithinSeconds) {
  const BattlePorts ports;
  const std::unique_ptr<Endpoint> server = UdpTransport().Listen("127.0.0.1", ports.First());
  ASSERT_TRUE(server);
  const auto began = SteadyClock::now();

  ENetAddress address{.port = ports.First()};
  enet_address_set_host_ip(&address, "127.0.0.1");
  constexpr size_t kPlacesOfAnAddress = 16;
  ENetHost* stranger = enet_host_create(nullptr, kPlacesOfAnAddress, 2, 0, 0);
  ASSERT_TRUE(stranger);
  for (size_t count = 0; count < kPlacesOfAnAddress; ++count) enet_host_connect(stranger, &address, 2, 0);
  // Sent once, and the server's answers never read.
  enet_host_flush(stranger);

  {
    const std::unique_ptr<Endpoint> early = UdpTransport().Connect("127.0.0.1", ports.First());
    ASSERT_TRUE(early);
    EXPECT_FALSE(ConnectsBy(*server, *early, began + 1500ms)) << "the stranger held no places";
  }
  // Past the moment when the server gives the places back.
  for (; SteadyClock::now() < began + 2500ms; std::this_thread::sleep_for(5ms)) {
    while (server->Poll()) {
    }
    server->Flush();
  }
  const std::unique_ptr<Endpoint> late = UdpTransport().Connect("127.0.0.1", ports.First());
  EXPECT_TRUE(ConnectsBy(*server, *late, began + 4s));
  enet_host_destroy(stranger);
}

}  // namespace
}  // namespace varnokast
