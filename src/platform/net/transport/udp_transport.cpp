/*
 * Carries packets over ENet, with one host per endpoint and peer ids of its own. Poll services the
 * host and translates its events, Send queues a packet and counts its bytes until ENet frees it,
 * and Flush sends what is queued and enforces the time limits. ENet reuses its peer places, so an
 * ENetPeer pointer names a place and not a connection; the id is what tells connections apart.
 * Poll and Flush both have to be called regularly, or peers that are leaving or half connected
 * keep their places.
 */
#include "platform/net/transport/udp_transport.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/base/log.h"

namespace varnokast {
namespace {

/// Far more than a battle's players and spectators, so that strangers who connect and wait to be dropped cannot take
/// their places; each address may hold only a few of them.
constexpr size_t kMaxUdpPeers = 512;
// At 16 places each, it takes 32 addresses to fill all 512.
constexpr size_t kMaxPeersOfOneAddress = 16;
// Send uses the Channel value as ENet's channel number and Translate casts it back, so each
// enumerator has to stay below this.
constexpr size_t kChannelCount = 2;

/// ENet calls this when a packet has been acknowledged or given up.
void OnPacketFreed(ENetPacket* packet) { *static_cast<size_t*>(packet->userData) -= packet->dataLength; }

class UdpEndpoint final : public Endpoint {
 public:
  explicit UdpEndpoint(ENetHost* host) : host(host), backlogs(host->peerCount) {}

  ~UdpEndpoint() override {
    // Has to come before the loop, since enet_peer_disconnect_now throws away what is still queued
    // for a peer.
    enet_host_flush(host);
    for (ENetPeer& peer : Slots()) enet_peer_disconnect_now(&peer, 0);
    // Frees the remaining packets, whose callback still writes to backlogs; members are destroyed
    // only after this body.
    enet_host_destroy(host);
  }

  PeerId Adopt(ENetPeer* peer) {
    // The layer above decides when a silent peer is lost.
    constexpr uint32_t kNever = 24 * 60 * 60 * 1000;
    enet_peer_timeout(peer, 0, kNever, kNever);
    peers[nextPeer] = peer;
    return nextPeer++;
  }

  std::optional<TransportEvent> Poll() override {
    ENetEvent event;
    // Goes on past events that translate to nothing, such as data from a peer already dropped, so
    // an empty result does not hide later events.
    while (enet_host_service(host, &event, 0) > 0) {
      if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
  }

  void Send(PeerId id, Channel channel, ByteView bytes) override {
    ENetPeer* peer = Find(id);
    if (!peer) return;
    const uint32_t flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // The packet keeps a pointer to this counter, so backlogs must not be resized after
    // construction. The bytes are added before sending, because the callback subtracts them
    // whenever the packet is freed.
    size_t& backlog = backlogs[peer->incomingPeerID];
    backlog += bytes.size();
    packet->userData = &backlog;
    packet->freeCallback = OnPacketFreed;
    if (enet_peer_send(peer, static_cast<uint8_t>(channel), packet) == 0) return;
    // ENet takes ownership only on success. Destroying the packet here runs the callback, which
    // takes its bytes off the backlog again. A peer that is not connected yet also ends up here,
    // without a log entry.
    enet_packet_destroy(packet);
    if (bytes.size() > host->maximumPacketSize) LogError("A packet of {} bytes is too large to send", bytes.size());
  }

  void Flush() override {
    DropOverdueLeavers();
    DropHalfOpen();
    enet_host_flush(host);
  }

  void Disconnect(PeerId id) override {
    ENetPeer* peer = Find(id);
    if (!peer) return;
    // Forgets the id at once, so later events from this peer find none and are dropped, while ENet
    // still delivers what was queued.
    peers.erase(id);
    enet_peer_disconnect_later(peer, 0);
    // A peer that had not finished connecting is reset on the spot and needs no deadline.
    if (peer->state != ENET_PEER_STATE_DISCONNECTED) leavers[peer] = WallClock::now() + kTimeToLeave;
  }

  size_t Backlog(PeerId id) const override {
    const ENetPeer* peer = Find(id);
    return peer ? backlogs[peer->incomingPeerID] : 0;
  }

  bool IsDraining() const override { return !leavers.empty(); }

 private:
  using WallClock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kTimeToLeave{3};

  std::span<ENetPeer> Slots() const { return {host->peers, host->peerCount}; }

  ENetPeer* Find(PeerId id) const {
    const auto found = peers.find(id);
    return found == peers.end() ? nullptr : found->second;
  }

  std::optional<PeerId> IdOf(const ENetPeer* peer) const {
    const auto found = std::ranges::find_if(peers, [&](const auto& entry) { return entry.second == peer; });
    return found == peers.end() ? std::nullopt : std::optional(found->first);
  }

  std::optional<TransportEvent> Translate(const ENetEvent& event) {
    using Kind = TransportEvent::Kind;
    const std::optional<PeerId> id = IdOf(event.peer);
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
      // ENet hands over the packet with the event, so it is freed even when the peer is unknown;
      // its bytes were copied above.
      enet_packet_destroy(event.packet);
      if (!id) return std::nullopt;
      return TransportEvent{Kind::Received, *id, static_cast<Channel>(event.channelID), std::move(packet)};
    }
    // Either the peer has confirmed that it left, or its place now belongs to a new connection,
    // which an old deadline must not cut off.
    leavers.erase(event.peer);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      // Left alone, ENet answers a jittery link by dropping unreliable packets itself.
      event.peer->packetThrottleDeceleration = 0;
      // A client adopted its server in Connect and finds the id here; a server meets the peer for
      // the first time and gives it one.
      return TransportEvent{Kind::Connected, id ? *id : Adopt(event.peer)};
    }
    if (!id) return std::nullopt;
    peers.erase(*id);
    return TransportEvent{Kind::Disconnected, *id};
  }

  /// Frees the places of peers that began to connect and never finished, as a stranger may do on purpose: an honest one
  /// finishes within a few round trips.
  void DropHalfOpen() {
    constexpr std::chrono::seconds kTimeToConnect{2};
    const auto now = WallClock::now();
    for (ENetPeer& peer : Slots()) {
      // A client's own attempt is in ENET_PEER_STATE_CONNECTING, which is left out, so this limit
      // does not end it.
      const bool connecting = peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
                              peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
                              peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
      if (!connecting) {
        connectingSince.erase(&peer);
        continue;
      }
      // Keeps the time of the first sighting: a peer first seen at 10 s is reset by the first
      // Flush after 12 s.
      const auto [since, added] = connectingSince.try_emplace(&peer, now);
      if (!added && now - since->second > kTimeToConnect) {
        enet_peer_reset(&peer);
        connectingSince.erase(since);
      }
    }
  }

  /// Frees the places of peers that never confirm their disconnection.
  void DropOverdueLeavers() {
    std::erase_if(leavers, [now = WallClock::now()](const auto& leaver) {
      const auto& [peer, deadline] = leaver;
      // A reset raises no event, so the entry has to be removed here as well.
      if (now >= deadline) enet_peer_reset(peer);
      return now >= deadline;
    });
  }

  ENetHost* host;
  std::vector<size_t> backlogs;  ///< By ENet's place for the peer; packets point into it.
  std::map<PeerId, ENetPeer*> peers;
  std::map<ENetPeer*, WallClock::time_point> leavers;
  std::map<ENetPeer*, WallClock::time_point> connectingSince;
  // Starting at kServerPeer gives a client's only peer the id that the layer above expects.
  PeerId nextPeer = kServerPeer;
};

std::optional<ENetAddress> Resolve(const std::string& name, uint16_t port) {
  ENetAddress address{ENET_HOST_ANY, port};
  if (enet_initialize() != 0 || enet_address_set_host(&address, name.c_str()) != 0) return std::nullopt;
  return address;
}

}  // namespace

std::unique_ptr<Endpoint> UdpTransport::Listen(const std::string& address, uint16_t port) {
  const std::optional<ENetAddress> local = Resolve(address, port);
  ENetHost* host = local ? enet_host_create(&*local, kMaxUdpPeers, kChannelCount, 0, 0) : nullptr;
  if (!host) return nullptr;
  host->maximumPacketSize = kMaxPacketSize;
  // Allows 1 MiB of received data per peer to wait for delivery.
  host->maximumWaitingData = 4 * kMaxPacketSize;
  host->duplicatePeers = kMaxPeersOfOneAddress;
  return std::make_unique<UdpEndpoint>(host);
}

std::unique_ptr<Endpoint> UdpTransport::Connect(const std::string& address, uint16_t port) {
  const std::optional<ENetAddress> remote = Resolve(address, port);
  ENetHost* host = remote ? enet_host_create(nullptr, 1, kChannelCount, 0, 0) : nullptr;
  if (!host) return nullptr;
  // Owns the host from here on, so the early return below destroys it too.
  auto endpoint = std::make_unique<UdpEndpoint>(host);
  ENetPeer* server = enet_host_connect(host, &*remote, kChannelCount, 0);
  if (!server) return nullptr;
  // The connection has only been requested; Poll reports how it ends, under the id given here.
  endpoint->Adopt(server);
  return endpoint;
}

}  // namespace varnokast
