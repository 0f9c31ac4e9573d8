#pragma once

#include <list>
#include <map>

#include "platform/base/random.h"
#include "platform/net/transport/transport.h"

namespace varnokast {

class Rig;
class Runtime;

/// Stands in for UDP between a rig's runtimes, on the rig's clock and with seeded faults. Get it with
/// `rig.Shared<SimulatedNetwork>()`. Addresses are ignored: a port names a server.
///
/// A lost reliable packet is sent again after a round trip and holds up those behind it. Unreliable ones are simply
/// lost, and overtake each other as their delays differ.
class SimulatedNetwork {
 public:
  struct Conditions {
    float loss = 0;  ///< share of packets
    float delay = 0;  ///< seconds, one way
    float jitter = 0;  ///< seconds either way
  };

  /// One client's way to its server.
  struct Line {
    /// While set, nothing more arrives in that direction, and neither end is told.
    bool deafServer = false;
    bool deafClient = false;
    /// With the headers that each datagram would carry.
    size_t bytesToClient = 0;

   private:
    friend class SimulatedNetwork;
    struct Way {
      std::multimap<double, TransportEvent> inFlight;  ///< by time of arrival
      double lastReliableArrival = 0;
      bool closed = false;  ///< by its receiver
    };

    uint16_t port = 0;
    PeerId id = 0;
    Way toServer;
    Way toClient;
  };

  Conditions conditions;

  explicit SimulatedNetwork(const Rig& rig) : rig(rig) {}

  /// Replaces the runtime's UDP transport.
  void Attach(Runtime& runtime);
  /// For a test that plays one end by hand.
  std::unique_ptr<Transport> MakeTransport();
  /// In the order of connecting.
  Line& LineAt(size_t index) { return *std::next(lines.begin(), static_cast<ptrdiff_t>(index)); }
  size_t Lines() const { return lines.size(); }
  /// Puts a packet on the line as if one end had sent it: a hostile peer's, for a fuzzer.
  void Inject(Line& line, bool toServer, Channel channel, ByteView packet) {
    Post(toServer ? line.toServer : line.toClient, {.channel = channel, .packet = {packet.begin(), packet.end()}});
  }

 private:
  class End;
  class Socket;

  void Post(Line::Way& way, TransportEvent event);

  const Rig& rig;
  Random random{42};
  std::list<Line> lines;
};

}  // namespace varnokast
