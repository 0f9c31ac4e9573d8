#include "platform/online/client/friends_service.h"

#include "platform/base/codec.h"
#include "platform/base/log.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/push_events.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {
namespace {

/// Of those that come before the game listens to them, which is within a few frames of the first lists.
constexpr size_t kMostHeldMessages = 64;

/// Nothing, with a log line, for data that is not of its record.
template <class T>
std::optional<T> ReadEvent(const Node& data, std::string_view kind) {
  try {
    return ReadAs<T>(data, {.refuseUnknownFields = false});
  } catch (const DataError& error) {
    LogError("An event {} of the friends service is malformed and was dropped: {}", kind, error.what());
  }
  return std::nullopt;
}

}  // namespace

FriendsService::FriendsService() {
  PushEvents& push = PushEvents::Current();
  push.On("relationshipAdded").Add({this, &FriendsService::OnAdded});
  push.On("relationshipDeleted").Add({this, &FriendsService::OnDeleted});
  push.On("presenceUpdated").Add({this, &FriendsService::OnPresence});
  push.On("messageReceived").Add({this, &FriendsService::OnMessage});
  push.onMissed.Add({this, &FriendsService::OnMissed});
}

Task<> FriendsService::Start() {
  if (started) co_return;
  PushEvents::Current().Start();
  co_await Fetch();
  started = true;
}

Task<> FriendsService::Fetch() {
  Take(ReadReply<Relationships>(co_await Authentication::Current().Call(paths::kFriendsRelationships)));
}

bool FriendsService::Take(Relationships newer) {
  if (newer.version < lists.version) return false;
  lists = std::move(newer);
  return true;
}

void FriendsService::ReleaseHeldMessages() {
  released = true;
  for (const FriendMessage& message : std::exchange(held, {})) onMessageReceived.Raise(message);
}

Task<Relationship> FriendsService::AddFriendByName(std::string name) {
  auto change = ReadReply<RelationshipChange>(
      co_await Authentication::Current().Call(paths::kAddFriend, CallArguments({Named("name", name)})));
  Take(std::move(change.lists));
  co_return change.relationship;
}

Task<Relationship> FriendsService::Change(const char* path, std::string playerId) {
  auto change = ReadReply<RelationshipChange>(
      co_await Authentication::Current().Call(path, CallArguments({Named("playerId", playerId)})));
  Take(std::move(change.lists));
  co_return change.relationship;
}

Task<> FriendsService::DeleteFriend(std::string playerId) { co_await Change(paths::kDeleteFriend, playerId); }
Task<> FriendsService::AddBlock(std::string playerId) { co_await Change(paths::kAddBlock, playerId); }
Task<> FriendsService::DeleteBlock(std::string playerId) { co_await Change(paths::kDeleteBlock, playerId); }
Task<> FriendsService::DeleteIncomingRequest(std::string playerId) {
  co_await Change(paths::kDeleteIncomingRequest, playerId);
}
Task<> FriendsService::DeleteOutgoingRequest(std::string playerId) {
  co_await Change(paths::kDeleteOutgoingRequest, playerId);
}

Task<> FriendsService::SetPresence(Availability availability, Activity activity) {
  co_await Authentication::Current().Call(
      paths::kSetPresence, CallArguments({Named("presence", Presence{availability, std::move(activity)})}));
}

Task<> FriendsService::Message(std::string playerId, MessageRequest message) {
  co_await Authentication::Current().Call(paths::kMessageFriend,
                                          CallArguments({Named("playerId", playerId), Named("message", message)}));
}

// Events that come before the first lists are fetched still bring the copy up to date, and only a started service
// raises them.

void FriendsService::OnAdded(const Node& data) {
  auto change = ReadEvent<RelationshipChange>(data, "relationshipAdded");
  if (change && Take(std::move(change->lists)) && started) onRelationshipAdded.Raise(change->relationship);
}

void FriendsService::OnDeleted(const Node& data) {
  auto change = ReadEvent<RelationshipChange>(data, "relationshipDeleted");
  if (change && Take(std::move(change->lists)) && started) onRelationshipDeleted.Raise(change->relationship);
}

void FriendsService::OnPresence(const Node& data) {
  const auto change = ReadEvent<PresenceChange>(data, "presenceUpdated");
  // Lists of that version or later were made after the change, and hold it.
  if (!change || change->version <= lists.version) return;
  lists.version = change->version;
  // A game that connects and then sets its presence is told twice over, and only a change is news.
  bool changed = true;
  for (Member& member : lists.friends) {
    if (member.id != change->playerId) continue;
    const Presence& old = member.presence;
    changed =
        old.availability != change->presence.availability || old.activity.Status != change->presence.activity.Status;
    member.presence = change->presence;
  }
  if (started && changed) onPresenceUpdated.Raise(change->playerId, change->presence);
}

void FriendsService::OnMessage(const Node& data) {
  std::optional<FriendMessage> message = ReadEvent<FriendMessage>(data, "messageReceived");
  if (!message) return;
  if (released) {
    onMessageReceived.Raise(*message);
  } else if (held.size() < kMostHeldMessages) {
    held.push_back(std::move(*message));
  } else {
    LogWarning("A friend message from {} was dropped: too many came before they were listened to", message->senderId);
  }
}

/// Events were lost, so the lists may be behind: a relationship event with no relationship tells whoever shows them.
void FriendsService::OnMissed() {
  if (!started) return;
  [](FriendsService& self) -> Task<> {
    try {
      co_await self.Fetch();
    } catch (const ServiceError& error) {
      LogWarning("The friends lists could not be fetched again: {}", error.what());
      co_return;
    }
    self.onRelationshipAdded.Raise({});
  }(*this);
}

}  // namespace varnokast
