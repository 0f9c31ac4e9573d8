#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/base/geometry.h"
#include "platform/net/replication/link.h"

namespace varnokast {

/// What a client must know to join a battle royale and send its army to the middle as a phone does: the ids that the
/// server gives the scene objects that take the join and the report of a loaded battle, the places of the calls among
/// those of their objects, and the templates of the units. All of them are read off a real phone in such a battle, and
/// are the same in each battle of the same content and mode.
struct RoyaleJoinPlan {
  uint32_t players = 0;  ///< the object that takes the join
  uint32_t join = 0;
  uint32_t gate = 0;  ///< the object that takes the report
  uint32_t loaded = 0;
  uint32_t attack = 0;  ///< a unit's attack-move order
  std::set<std::string> unitTemplates;
  Vec2 middle;
  uint64_t contentVersion = 0;
};

/// A client of a real battle server that speaks the protocol itself and keeps nothing of what it is told: it greets
/// with its ticket, names its player, joins the royale, reports the battle loaded, orders each of its units that
/// appears to the middle, and from then on only takes what the server sends, which its transport acknowledges. A
/// benchmark runs hundreds of them where it could not run as many phones.
class LightClient {
 public:
  LightClient(const RoyaleJoinPlan& plan, std::string login, std::string name, uint8_t empire, std::string ticket,
              uint16_t port);
  ~LightClient();

  /// Takes what has come and sends what is due. Never waits.
  void Pump(double now);

  bool Ended() const { return ended; }
  /// Own units that it has ordered to the middle.
  size_t Ordered() const { return ordered; }
  size_t BytesReceived() const { return bytes; }

 private:
  void Receive(ByteView message);

  const RoyaleJoinPlan& plan;
  std::string login;
  std::string name;
  uint8_t empire;
  std::string ticket;
  std::unique_ptr<Endpoint> endpoint;
  std::unique_ptr<net::Link> link;
  int32_t connection = -1;
  bool ended = false;
  size_t ordered = 0;
  size_t bytes = 0;
};

}  // namespace varnokast
