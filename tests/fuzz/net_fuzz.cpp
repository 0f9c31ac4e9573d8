// Feeds packets to a running server or client. See docs/architecture.md.
//
// The first byte chooses the side and, for the server, whether the sender greets it properly first. The rest is
// packets, each behind a byte that holds its channel in the top bit and its length in the others.

#include "platform/net/network.h"
#include "platform/net/probe.h"
#include "platform/net/replication/protocol.h"
#include "platform/net/transport_multiplexer.h"
#include "support/rig.h"
#include "support/simulated_network.h"

namespace varnokast {
namespace {

constexpr uint16_t kPort = 1;

// Each round uses up a header byte and at most 127 bytes after it, so the loop ends on any input.
// The length is capped at what remains: bytes 0x83, 1, 2 ask for three bytes but send {1, 2}, on
// the unreliable channel. A header with length 0 sends an empty packet.
void Feed(Rig& rig, Endpoint& endpoint, PeerId peer, ByteView input) {
  while (!input.empty()) {
    const size_t length = std::min<size_t>(input[0] & 0x7F, input.size() - 1);
    endpoint.Send(peer, input[0] & 0x80 ? Channel::Unreliable : Channel::Reliable, input.subspan(1, length));
    input = input.subspan(1 + length);
    // Stepping between packets lets each one meet the state that the ones before it left.
    rig.Step();
  }
  rig.Step();
}

// Puts the bodies into one reliable packet, a block for each, in the order of the list.
void SendMessages(Endpoint& endpoint, PeerId peer, std::initializer_list<net::Message> messages) {
  WireWriter packet;
  for (const net::Message& message : messages) packet.WriteBlock(message.body->View());
  endpoint.Send(peer, Channel::Reliable, packet.View());
}

void FuzzServer(Rig& rig, Transport& wire, bool greets, ByteView input) {
  FindByType<TransportMultiplexer>()->StartServer(TransportKind::Udp, "", kPort);
  const std::unique_ptr<Endpoint> client = wire.Connect("", kPort);
  if (greets) {
    const auto hello = net::Message::Of(net::MessageKind::Hello, net::kProtocolVersion);
    hello.body->WriteUnsigned(Network::ContentVersion());
    hello.body->Write(std::string());
    SendMessages(*client, kServerPeer, {hello});
  }
  rig.Step();
  // The probe is spawned before the input is fed, so the packets reach a server that already has
  // an object in play.
  Instantiate(Content::Current().Load<SceneObject>("probe")).GetComponent<Probe>()->Spawn({0});
  Feed(rig, *client, kServerPeer, input);
}

void FuzzClient(Rig& rig, Transport& wire, ByteView input) {
  using net::Message;
  using enum net::MessageKind;
  const std::unique_ptr<Endpoint> server = wire.Listen("", kPort);
  FindByType<TransportMultiplexer>()->SetClientTransport(TransportKind::Udp);
  FindByType<TransportMultiplexer>()->StartClient("", kPort);
  // The result is used unchecked and no step comes before it, so the connection must be reported
  // as soon as StartClient returns.
  const PeerId peer = server->Poll()->peer;

  WireWriter origin;
  origin.Write(false, std::string("probe"), Vec3(), Quat(), Vec3(1));
  const Message spawn = Message::Of(Spawn, 1u, Connection{0});
  spawn.body->WriteBlock(origin.View());
  spawn.body->Write(0u);
  SendMessages(*server, peer, {Message::Of(Welcome, Connection{0}), spawn, Message::Of(Start)});
  Feed(rig, *server, peer, input);
}

}  // namespace
}  // namespace varnokast

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnokast;
  // Without a first byte there is no side to choose, and size - 1 would wrap around.
  if (size == 0) return 0;
  const LogFilter filter = AbortOnErrors();

  Rig rig(Probe::Files());
  auto& network = rig.Shared<SimulatedNetwork>();
  network.Attach(rig.Start());
  Scenes().LoadNow("Start");
  const ByteView input(data + 1, size - 1);
  if (data[0] & 1) {
    FuzzClient(rig, *network.MakeTransport(), input);
  } else {
    // The mask gives 0 or 2, which the bool parameter takes as false or true. A first byte of 3
    // has already gone to the client.
    FuzzServer(rig, *network.MakeTransport(), data[0] & 2, input);
  }
  return 0;
}
