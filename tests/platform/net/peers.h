#pragma once

#include <unistd.h>

#include "platform/net/network_client.h"
#include "platform/net/network_object.h"
#include "platform/net/network_server.h"
#include "platform/net/probe.h"
#include "platform/net/transport_multiplexer.h"
#include "support/rig.h"
#include "support/simulated_network.h"

namespace varnokast {

using Diary = std::vector<std::string>;

enum class Carrier { Simulated, Loopback };

/// A running server that clients join, over the simulated network unless told otherwise.
class Peers : public testing::Test {
 protected:
  static constexpr uint16_t kPort = 7770;

  const Carrier carrier;
  /// Tests run side by side, so a real port follows from the process id.
  const uint16_t port = carrier == Carrier::Simulated ? kPort : 20'000 + getpid() % 10'000;
  Rig rig;
  SimulatedNetwork& wire = rig.Shared<SimulatedNetwork>();
  Runtime& server = StartServer();

  explicit Peers(std::map<std::string, std::string> moreFiles = {}, Carrier carrier = Carrier::Simulated)
      : carrier(carrier), rig(WithProbeFiles(std::move(moreFiles))) {}

  static std::map<std::string, std::string> WithProbeFiles(std::map<std::string, std::string> files) {
    files.merge(Probe::Files());
    return files;
  }

  Runtime& StartPeer(const std::string& name) {
    Runtime& peer = rig.Start(name);
    if (carrier == Carrier::Simulated) wire.Attach(peer);
    Scenes().LoadNow("Start");
    return peer;
  }

  Runtime& StartServer() {
    // The virtual clock must not outrun the system's delivery of a datagram.
    if (carrier == Carrier::Loopback) rig.onFrame.Add([](float) { usleep(2000); });
    Runtime& peer = StartPeer("server");
    EXPECT_TRUE(FindByType<TransportMultiplexer>()->StartServer(TransportKind::Udp, "127.0.0.1", port));
    return peer;
  }

  static void Dial(TransportKind kind, uint16_t port = kPort, const std::string& ticket = {}) {
    FindByType<TransportMultiplexer>()->SetClientTransport(kind);
    FindByType<TransportMultiplexer>()->StartClient("127.0.0.1", port, ticket);
  }

  Runtime& Join(const std::string& name) {
    Runtime& client = StartPeer(name);
    Dial(TransportKind::Udp, port);
    rig.RunUntil([] { return NetworkClient::Current().IsStarted(); });
    Settle();
    return client;
  }

  /// Gives the server a client of its own.
  void BecomeHost() {
    On(server);
    FindByType<TransportMultiplexer>()->StartServer(TransportKind::InProcess, "", kPort);
    Dial(TransportKind::InProcess);
    Settle();
  }

  void Settle() { rig.Step(8); }

  static Connection ConnectionOf(Runtime& client) {
    const Runtime::Scope scope(client);
    return NetworkClient::Current().LocalConnection();
  }

  /// Makes the server current.
  Probe& Make(const std::string& id = "probe") {
    On(server);
    return *Instantiate(Content::Current().Load<SceneObject>(id)).GetComponent<Probe>();
  }

  /// Makes and spawns that many probes on the server, which stays current.
  std::vector<Ref<Probe>> SpawnMany(int count) {
    std::vector<Ref<Probe>> probes;
    for (int made = 0; made < count; ++made) {
      probes.push_back(Make());
      probes.back()->Spawn();
    }
    return probes;
  }

  /// Spawns a probe, and forgets what every peer has noted so far.
  Probe& SpawnQuietly(std::initializer_list<Runtime*> clients, Connection owner = {}) {
    Probe& probe = Make();
    probe.Spawn(owner);
    Settle();
    for (Runtime* client : clients) Take(*client);
    Take(server);
    return probe;
  }

  /// Makes the peer current.
  static Probe& CopyOn(Runtime& peer) {
    On(peer);
    return *FindByType<Probe>();
  }

  /// What the peer has noted since the last call.
  static Diary Take(Runtime& peer) {
    const Runtime::Scope scope(peer);
    return std::exchange(*Probe::diary, {});
  }
};

}  // namespace varnokast
