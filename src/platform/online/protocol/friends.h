#pragma once

// The records of the friends service: relationships, presence and the messages between friends.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace varnokast {

enum class Availability : uint8_t { Unknown = 0, Online = 1, Busy = 2, Away = 3, Invisible = 4, Offline = 5 };
DESCRIBE_ENUM(Availability, Unknown, Online, Busy, Away, Invisible, Offline)

/// What a player is doing, as his friends see it.
struct Activity {
  std::string Status;
  RECORD(Activity, (Status))
};

struct Presence {
  Availability availability = Availability::Unknown;
  Activity activity;
  RECORD(Presence, (availability, activity))
};

/// Another player, as the friends service shows him.
struct Member {
  std::string id;
  std::string profileName;  ///< with its "#" and digits
  Presence presence;
  RECORD(Member, (id, profileName, presence))
};

enum class RelationshipType : uint8_t { Friend = 1, Block = 2, FriendRequest = 3 };
DESCRIBE_ENUM(RelationshipType, Friend, Block, FriendRequest)

struct Relationship {
  RelationshipType type = RelationshipType::Friend;
  Member member;
  RECORD(Relationship, (type, member))
};

/// All of one player's relationships.
struct Relationships {
  std::vector<Member> friends;
  std::vector<Member> blocks;  ///< players he blocked
  std::vector<Member> incoming;  ///< requests to him
  std::vector<Member> outgoing;  ///< his requests
  /// Grows with every change that the service makes, so that an older copy never replaces a newer one, whichever way
  /// each of them came.
  uint64_t version = 0;
  RECORD(Relationships, (friends, blocks, incoming, outgoing, version))
};

/// A relationship that was made or ended, with the lists as they stand after it. It is the reply to each change and
/// the data of the events "relationshipAdded" and "relationshipDeleted".
struct RelationshipChange {
  Relationship relationship;
  Relationships lists;
  RECORD(RelationshipChange, (relationship, lists))
};

/// The data of the event "presenceUpdated".
struct PresenceChange {
  std::string playerId;
  Presence presence;
  uint64_t version = 0;  ///< of the change, as the lists count it: lists of this version or later hold it already
  RECORD(PresenceChange, (playerId, presence, version))
};

/// The envelope of every message between friends: its kind says what the payload holds.
struct MessageRequest {
  uint8_t messageType = 0;
  std::string message;
  RECORD(MessageRequest, (messageType, message))
};

/// The data of the event "messageReceived". The sender is who the services know sent it, never what the message says.
struct FriendMessage {
  std::string senderId;
  std::string senderName;
  MessageRequest message;
  RECORD(FriendMessage, (senderId, senderName, message))
};

}  // namespace varnokast
