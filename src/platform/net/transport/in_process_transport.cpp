/*
 * Passes packets between two ends in memory, through a pair of inboxes in a shared Pipe. Listen
 * and Connect both go through Join, which posts Connected to each side once both are there; from
 * then on Send and Disconnect post to the other side's inbox, and Poll empties its own. The ends
 * own the pipe and the transport only watches it, so it goes away with its last end. No lock
 * guards it, so both ends belong on one thread.
 */
#include "platform/net/transport/in_process_transport.h"

#include <array>
#include <deque>

namespace varnokast {
namespace {

constexpr size_t kServerSide = 0;
constexpr size_t kClientSide = 1;

}  // namespace

struct InProcessTransport::Pipe {
  std::array<std::deque<TransportEvent>, 2> inboxes;
  std::array<bool, 2> taken{};
  PeerId client = 0;  ///< Counts the connections made, so that the server can tell them apart.
  bool connected = false;

  PeerId PeerSeenBy(size_t side) const { return side == kServerSide ? client : kServerPeer; }

  void Post(size_t side, TransportEvent event) {
    event.peer = PeerSeenBy(side);
    inboxes[side].push_back(std::move(event));
  }
};

class InProcessTransport::End final : public Endpoint {
 public:
  End(std::shared_ptr<Pipe> pipe, size_t side) : pipe(std::move(pipe)), side(side) {}

  ~End() override {
    // Comes first, while the link still counts as connected, so that the other side is told.
    // Clearing the inbox and the place then lets Join give this side of the same pipe to a
    // successor.
    Disconnect(pipe->PeerSeenBy(side));
    pipe->inboxes[side].clear();
    pipe->taken[side] = false;
  }

  std::optional<TransportEvent> Poll() override {
    auto& inbox = pipe->inboxes[side];
    if (inbox.empty()) return std::nullopt;
    TransportEvent event = std::move(inbox.front());
    inbox.pop_front();
    return event;
  }

  void Send(PeerId peer, Channel channel, ByteView packet) override {
    if (Reaches(peer)) pipe->Post(1 - side, {.channel = channel, .packet = {packet.begin(), packet.end()}});
  }

  void Disconnect(PeerId peer) override {
    // Drops undelivered events of this peer even if the link is already down, so that Poll does
    // not report them afterwards.
    std::erase_if(pipe->inboxes[side], [&](const TransportEvent& event) { return event.peer == peer; });
    if (!Reaches(peer)) return;
    pipe->Post(1 - side, {.kind = TransportEvent::Kind::Disconnected});
    pipe->connected = false;
  }

  size_t Backlog(PeerId) const override { return 0; }

 private:
  bool Reaches(PeerId peer) const { return pipe->connected && peer == pipe->PeerSeenBy(side); }

  std::shared_ptr<Pipe> pipe;
  size_t side;
};

std::unique_ptr<Endpoint> InProcessTransport::Listen(const std::string&, uint16_t) {
  return std::make_unique<End>(Join(kServerSide), kServerSide);
}

std::unique_ptr<Endpoint> InProcessTransport::Connect(const std::string&, uint16_t) {
  return std::make_unique<End>(Join(kClientSide), kClientSide);
}

std::shared_ptr<InProcessTransport::Pipe> InProcessTransport::Join(size_t side) {
  std::shared_ptr<Pipe> joined = pipe.lock();
  // A place that is already taken means a second server or client, which gets a new pipe; the old
  // one lives on through its ends.
  if (!joined || joined->taken[side]) pipe = joined = std::make_shared<Pipe>();
  joined->taken[side] = true;
  if (joined->taken[1 - side]) {
    joined->connected = true;
    // Raised before Connected is posted, because Post stamps the event with it: the first client
    // is 1, its successor on this pipe 2.
    ++joined->client;
    for (size_t each : {kServerSide, kClientSide}) joined->Post(each, {.kind = TransportEvent::Kind::Connected});
  }
  return joined;
}

}  // namespace varnokast
