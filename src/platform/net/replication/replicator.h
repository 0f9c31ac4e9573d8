#pragma once

#include <span>

#include "platform/net/replication/value_sender.h"

namespace varnokast {

class Network;

namespace net {

/// The server's side of the networked objects: starts and stops them, and tells the clients.
class Replicator : public std::enable_shared_from_this<Replicator> {
 public:
  explicit Replicator(Network& network) : network(network) {}

  /// Brings a client up to date with all that still matters, in the order in which it happened.
  void AddObserver(Connection connection, Audience::Observer observer);
  void RemoveObserver(Connection connection);

  void AnnounceScenes(const std::vector<std::string>& names, const std::string& active);
  /// Each start hook runs on all of the objects before the next one runs on any.
  void Spawn(std::span<const Ref<NetworkObject>> objects, Connection owner);
  void Despawn(NetworkObject& object);
  void SetOwner(NetworkObject& object, Connection owner);

  void SendToObservers(const Call& call, const WireWriter& payload);
  void SendToClient(const Call& call, Connection target, const WireWriter& payload);
  void ReceiveCall(WireReader& reader, Connection caller);

  ValueSender& Values() { return values; }

 private:
  /// Something that a late joiner has to be told: a spawn, or else a stored message.
  struct Memory {
    ObjectId object = kNoObject;
    ObjectId spawnedWith = kNoObject;  ///< for a spawn: the first object of its group
    std::optional<Message> message;
    const Call* keptCall = nullptr;  ///< only ever compared
    bool alsoForHost = true;
  };

  /// A spawn takes its place in the stream before the start hooks run, and gets its contents after them.
  struct Announcement {
    Message toOwner;
    Message toOthers;
  };

  void Register(NetworkObject& object, Connection owner, ObjectId group);
  void Announce(NetworkObject& object);
  void WriteSpawn(WireWriter& writer, const NetworkObject& object, bool forOwner);
  Connection IfAdmitted(Connection connection) const;

  Network& network;
  Audience audience;
  ValueSender values{audience};
  std::vector<Memory> memories;
  std::map<ObjectId, Announcement> announcements;
  ObjectId lastId = kNoObject;
};

}  // namespace net
}  // namespace varnokast
