/*
 * Carries network traffic in memory, on the rig's clock. Each connection is a line with two ways,
 * and each way holds its events by arrival time. `Send` posts an event with delay, jitter and loss
 * applied, and the other end's `Poll` hands it out once its time has come. Sockets and ends refer
 * to the network, which must outlive them.
 */
#include "support/simulated_network.h"

#include "platform/net/network.h"
#include "support/rig.h"

namespace varnokast {

/// A server's end serves every line to its port; a client's end has one line.
class SimulatedNetwork::End final : public Endpoint {
 public:
  End(SimulatedNetwork& network, uint16_t port, Line* ownLine) : network(network), port(port), ownLine(ownLine) {}

  ~End() override {
    // An end that goes away closes its open lines, so its peers hear of it as they would of a
    // `Disconnect`.
    for (Line& line : network.lines) {
      if (Serves(line)) Disconnect(PeerOf(line));
    }
  }

  std::optional<TransportEvent> Poll() override {
    for (Line& line : network.lines) {
      // A deaf side leaves its events in the queue, so they come through late once it hears again.
      if (!Serves(line) || (ownLine ? line.deafClient : line.deafServer)) continue;
      auto& inFlight = Inward(line).inFlight;
      // Looking at the earliest event is enough, since the others in this way are due no sooner.
      // One call returns one event, so a caller polls until it gets nothing.
      if (inFlight.empty() || inFlight.begin()->first > network.rig.Now()) continue;
      TransportEvent event = std::move(inFlight.extract(inFlight.begin()).mapped());
      event.peer = PeerOf(line);
      // A client only gets through once somebody listens.
      if (!ownLine && event.kind == TransportEvent::Kind::Connected) network.Post(line.toClient, event);
      // From here on `Serves` is false for this line, so nothing more is read from it or sent on
      // it by this end.
      if (event.kind == TransportEvent::Kind::Disconnected) Inward(line).closed = true;
      return event;
    }
    return std::nullopt;
  }

  void Send(PeerId peer, Channel channel, ByteView packet) override {
    constexpr size_t kHeaders = 40;
    constexpr size_t kDatagram = 1400;
    Line* line = Find(peer);
    if (!line) return;
    // Counts 40 bytes of headers per started datagram: a packet of 3000 bytes adds 3000 + 40 * 3 =
    // 3120.
    if (!ownLine) line->bytesToClient += packet.size() + kHeaders * (1 + packet.size() / kDatagram);
    network.Post(Outward(*line), {.channel = channel, .packet = {packet.begin(), packet.end()}});
  }

  void Disconnect(PeerId peer) override {
    Line* line = Find(peer);
    if (!line) return;
    // Just the inward way closes here. The outward one stays open, so the notice and packets sent
    // before it can still arrive.
    network.Post(Outward(*line), {.kind = TransportEvent::Kind::Disconnected});
    Inward(*line).closed = true;
  }

  size_t Backlog(PeerId peer) const override {
    Line* line = Find(peer);
    if (!line) return 0;
    size_t bytes = 0;
    // Events that are due but not yet polled count too, since they leave the queue in `Poll`.
    for (const auto& [arrival, event] : Outward(*line).inFlight) {
      if (event.channel == Channel::Reliable) bytes += event.packet.size();
    }
    return bytes;
  }

 private:
  // The ways are named after their receiver, so a client reads `toClient` and a server reads
  // `toServer`.
  Line::Way& Inward(Line& line) const { return ownLine ? line.toClient : line.toServer; }
  Line::Way& Outward(Line& line) const { return ownLine ? line.toServer : line.toClient; }
  PeerId PeerOf(const Line& line) const { return ownLine ? kServerPeer : line.id; }
  bool Serves(Line& line) const { return (ownLine ? &line == ownLine : line.port == port) && !Inward(line).closed; }

  Line* Find(PeerId peer) const {
    for (Line& line : network.lines) {
      if (Serves(line) && PeerOf(line) == peer) return &line;
    }
    return nullptr;
  }

  SimulatedNetwork& network;
  uint16_t port;
  // Null for a server's end. A client's points into the network's list, so lines must keep their
  // address when others are added.
  Line* ownLine;
};

class SimulatedNetwork::Socket final : public Transport {
 public:
  explicit Socket(SimulatedNetwork& network) : network(network) {}

  std::unique_ptr<Endpoint> Listen(const std::string&, uint16_t port) override {
    return std::make_unique<End>(network, port, nullptr);
  }

  std::unique_ptr<Endpoint> Connect(const std::string&, uint16_t port) override {
    Line& line = network.lines.emplace_back();
    line.port = port;
    // The size after adding, so ids run 1, 2, 3. They stay unique as long as no line is removed.
    line.id = network.lines.size();
    // Nobody has to listen yet: the event waits in the line until an end on that port polls.
    network.Post(line.toServer, {.kind = TransportEvent::Kind::Connected});
    return std::make_unique<End>(network, port, &line);
  }

 private:
  SimulatedNetwork& network;
};

void SimulatedNetwork::Attach(Runtime& runtime) {
  runtime.Get<Network>().ReplaceTransport(TransportKind::Udp, MakeTransport());
}

std::unique_ptr<Transport> SimulatedNetwork::MakeTransport() { return std::make_unique<Socket>(*this); }

void SimulatedNetwork::Post(Line::Way& way, TransportEvent event) {
  if (way.closed) return;
  // With a delay of 0.1 s and a jitter of 0.02 s, an event takes between 0.08 and 0.12 s.
  double arrival = rig.Now() + conditions.delay + random.Range(-conditions.jitter, conditions.jitter);
  // A reliable packet is not dropped: with those numbers each loss adds 0.24 s, as resending
  // would. The loss must stay below 1, or the loop would not end.
  if (event.channel == Channel::Reliable) {
    while (random.Value() < conditions.loss) arrival += 2 * (conditions.delay + conditions.jitter);
    // No reliable packet arrives before the one sent ahead of it, so a late one holds up those
    // behind it.
    arrival = way.lastReliableArrival = std::max(arrival, way.lastReliableArrival);
  } else if (random.Value() < conditions.loss) {
    return;
  }
  // Nothing overtakes the opening of its own connection.
  if (!way.inFlight.empty() && way.inFlight.begin()->second.kind == TransportEvent::Kind::Connected) {
    arrival = std::max(arrival, way.inFlight.begin()->first);
  }
  way.inFlight.emplace(arrival, std::move(event));
}

}  // namespace varnokast
