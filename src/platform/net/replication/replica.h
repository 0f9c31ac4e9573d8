#pragma once

#include <deque>

#include "platform/net/network_behaviour.h"
#include "platform/net/replication/protocol.h"

namespace varnokast {

class Network;

namespace net {

/// The client's side of the networked objects: follows what the server says of them.
///
/// On a host the objects are the server's own. There the messages only start their client side and fire its handlers.
class Replica {
 public:
  explicit Replica(Network& network) : network(network) {}

  void Receive(MessageKind kind, WireReader& reader);
  void ReceiveBatch(ByteView packet);
  /// Stops the client side of every object.
  void Stop();

  std::deque<Message>& HostInbox() { return hostInbox; }
  void DeliverHostInbox();
  /// Takes the object's waiting messages out of turn, since after its despawn there is nobody to give them to.
  void DeliverBeforeDespawn(const NetworkObject& object);
  /// True on a host whose client side has started every older object, so that a new one can start at once.
  bool IsHostCaughtUp() const { return IsHost() && admitted; }

 private:
  bool IsHost() const;
  void Deliver(const Message& message);

  void ReceiveScenes(WireReader& reader);
  void ReceiveSpawn(WireReader& reader);
  static NetworkObject& FindOrCreate(WireReader& reader);
  void StartSpawned();
  void ReceiveAbout(NetworkObject& object, MessageKind kind, WireReader& reader);
  void ReceiveOwner(NetworkObject& object, WireReader& reader);
  static void ReadStates(NetworkObject& object, WireReader& reader);
  static void ReadChanges(SyncedState& state, WireReader& reader, uint32_t stamp);

  Network& network;
  std::deque<Message> hostInbox;
  std::vector<Ref<NetworkObject>> spawned;  ///< and not yet started
  bool admitted = false;
};

}  // namespace net
}  // namespace varnokast
