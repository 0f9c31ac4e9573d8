#pragma once

#include "platform/net/replication/protocol.h"
#include "platform/net/transport/transport.h"

namespace varnokast::net {

/// One peer's line to another: gathers a frame's messages into packets and keeps the line from falling silent.
class Link {
 public:
  Link(Endpoint& endpoint, PeerId peer, double now) : endpoint(endpoint), peer(peer), heardAt(now), sentAt(now) {}

  void Send(Message message) { outbox.push_back(std::move(message)); }
  void SendUnreliable(ByteView packet) { endpoint.Send(peer, Channel::Unreliable, packet); }
  void Flush(double now);
  /// Sends what is waiting and ends the connection.
  void Close();

  void NoteHeard(double now) { heardAt = now; }
  double SilentFor(double now) const { return now - heardAt; }
  size_t Backlog() const { return endpoint.Backlog(peer); }
  bool Is(const Endpoint& other, PeerId otherPeer) const { return &endpoint == &other && peer == otherPeer; }

 private:
  void SendOutbox();

  Endpoint& endpoint;
  PeerId peer;
  std::vector<Message> outbox;
  double heardAt;
  double sentAt;
};

}  // namespace varnokast::net
