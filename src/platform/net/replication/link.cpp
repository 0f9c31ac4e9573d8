/*
 * Packs a link's queued messages into reliable packets, and sends an empty unreliable one after
 * half a second without a packet from the outbox.
 */
#include "platform/net/replication/link.h"

namespace varnokast::net {

void Link::Flush(double now) {
  constexpr double kKeepAliveInterval = 0.5;
  if (!outbox.empty()) {
    SendOutbox();
    sentAt = now;
  } else if (now - sentAt >= kKeepAliveInterval) {
    SendUnreliable({});
    sentAt = now;
  }
}

void Link::Close() {
  SendOutbox();
  endpoint.Disconnect(peer);
  endpoint.Flush();
}

void Link::SendOutbox() {
  constexpr size_t kFullPacket = 16 * 1024;
  WireWriter packet;
  for (const Message& message : outbox) {
    packet.WriteBlock(message.body->View());
    // A packet closes after the message that brings it to 16384 bytes, so it may exceed that; the
    // last message closes a smaller one.
    if (packet.Size() < kFullPacket && &message != &outbox.back()) continue;
    endpoint.Send(peer, Channel::Reliable, packet.View());
    packet.Clear();
  }
  outbox.clear();
}

}  // namespace varnokast::net
