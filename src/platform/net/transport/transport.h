#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/channel.h"
#include "platform/net/wire/wire_writer.h"

namespace varnokast {

/// Names a peer of one endpoint, and is never given out again. A client's only peer is `kServerPeer`.
using PeerId = uint32_t;
inline constexpr PeerId kServerPeer = 0;

/// The largest packet that a transport has to carry, in bytes.
inline constexpr size_t kMaxPacketSize = 256 * 1024;

struct TransportEvent {
  enum class Kind : uint8_t { Connected, Received, Disconnected };

  Kind kind = Kind::Received;
  PeerId peer = kServerPeer;
  Channel channel = Channel::Reliable;
  Bytes packet;
};

/// One end of a transport: a listening server or a connecting client. Nothing here blocks, and nothing times out.
/// Destroying it drops its peers.
class Endpoint {
 public:
  virtual ~Endpoint() = default;

  virtual std::optional<TransportEvent> Poll() = 0;
  /// Does nothing for a peer that is gone.
  virtual void Send(PeerId peer, Channel channel, ByteView packet) = 0;
  /// Puts what was sent on its way.
  virtual void Flush() {}
  /// Ends the connection behind what was already sent. No further event names this peer.
  virtual void Disconnect(PeerId peer) = 0;
  /// Bytes sent to the peer that it has not taken yet.
  virtual size_t Backlog(PeerId peer) const = 0;
  /// True while a disconnected peer still waits for its last packets, which only polling delivers.
  virtual bool IsDraining() const { return false; }
};

/// A way for packets to travel. Both operations give nothing when the address cannot be used.
class Transport {
 public:
  virtual ~Transport() = default;

  virtual std::unique_ptr<Endpoint> Listen(const std::string& address, uint16_t port) = 0;
  virtual std::unique_ptr<Endpoint> Connect(const std::string& address, uint16_t port) = 0;
};

}  // namespace varnokast
