#pragma once

#include "platform/online/client/service_error.h"
#include "platform/online/protocol/friends.h"
#include "platform/scene/coroutine.h"
#include "platform/scene/event.h"

namespace varnokast {

/// The signed-in player's friends, requests, blocks and presence, and the messages between friends. The lists are a
/// copy, read without waiting, that every change and every pushed event brings up to date before its event is raised.
/// Lists and presences carry the service's version, so whatever came last by another way never undoes a newer one;
/// those that come while the first lists are fetched are kept. Tasks throw a ServiceError.
class FriendsService : public Object {
 public:
  Event<const Relationship&> onRelationshipAdded;
  Event<const Relationship&> onRelationshipDeleted;
  Event<const FriendMessage&> onMessageReceived;
  Event<const std::string&, const Presence&> onPresenceUpdated;

  FriendsService();
  static FriendsService& Current() { return Runtime::Current().Get<FriendsService>(); }

  /// Fetches the lists and starts to hear of changes. Once it has succeeded, calling it again does nothing.
  Task<> Start();
  bool IsStarted() const { return started; }
  const Relationships& Lists() const { return lists; }
  /// Messages are kept from the moment the stream opens until their receiver is listening, and then raised in their
  /// order; from then on each is raised as it comes.
  void ReleaseHeldMessages();

  /// Asks the player with that name and its digits. Asking one who has asked you makes you friends.
  Task<Relationship> AddFriendByName(std::string name);
  Task<> DeleteFriend(std::string playerId);
  Task<> AddBlock(std::string playerId);
  Task<> DeleteBlock(std::string playerId);
  Task<> DeleteIncomingRequest(std::string playerId);
  Task<> DeleteOutgoingRequest(std::string playerId);
  Task<> SetPresence(Availability availability, Activity activity);
  /// Reaches only a friend. Whether it arrives is never told.
  Task<> Message(std::string playerId, MessageRequest message);

 private:
  Task<Relationship> Change(const char* path, std::string playerId);
  Task<> Fetch();
  /// Whether they were newer than the copy, which they then replace.
  bool Take(Relationships newer);
  void OnAdded(const Node& data);
  void OnDeleted(const Node& data);
  void OnPresence(const Node& data);
  void OnMessage(const Node& data);
  void OnMissed();

  Relationships lists;
  bool started = false;
  bool released = false;
  std::vector<FriendMessage> held;
};

}  // namespace varnokast
