#pragma once

#include <unordered_map>

#include "platform/online/protocol/friends.h"
#include "services/accounts/accounts.h"
#include "services/push/push_channel.h"

namespace varnokast {

/// Friends, requests and blocks, kept in the database, and presence, kept in memory. A friendship is two rows, one
/// for each side; a request and a block are one, from the player who made it. Each change is pushed to both players
/// with their lists as they stand after it, and each message goes only from one friend to another, named as the
/// sender's token names him.
///
/// The parties are followed from the messages that form and end them, and kept in the database so that a restart
/// leaves them standing: a party is formed when a player accepts the invitation of a friend who has nobody else in
/// his party, and ends when either leaves it, goes offline, starts his game anew, removes or blocks the other. Only a
/// party mate is taken along on a search.
class Friends {
 public:
  Friends(const ServiceContext& context, const Accounts& accounts, PushChannel& push);

  Relationships ListsOf(const std::string& playerId) const;
  bool AreFriends(const std::string& playerId, const std::string& otherId) const;
  /// Whether the first has blocked the second.
  bool Blocks(const std::string& playerId, const std::string& otherId) const;
  /// As his friends see it: offline without a stream, and never invisible.
  Presence PresenceOf(const std::string& playerId) const;
  /// Whether the two are in one party, which both of them agreed to.
  bool InPartyWith(const std::string& playerId, const std::string& otherId) const;

 private:
  RelationshipChange AddFriend(const std::string& playerId, const std::string& name);
  RelationshipChange DeleteFriend(const std::string& playerId, const std::string& otherId);
  RelationshipChange AddBlock(const std::string& playerId, const std::string& otherId);
  RelationshipChange DeleteBlock(const std::string& playerId, const std::string& otherId);
  RelationshipChange DeleteRequest(const std::string& fromId, const std::string& toId, const std::string& playerId);
  void SetPresence(const std::string& playerId, Presence presence);
  void Message(const std::string& playerId, const std::string& recipientId, const MessageRequest& message);

  bool Has(const std::string& playerId, const std::string& otherId, RelationshipType type) const;
  std::vector<Member> MembersOf(const std::string& playerId, RelationshipType type, bool towards) const;
  Member MemberOf(const std::string& playerId) const;
  /// The other player of a call, who must exist and not be the caller.
  std::string Other(const std::string& playerId, const Node& arguments) const;
  void RequireRoom(const std::string& playerId, RelationshipType type) const;
  /// Pushes the change to each of the players, with his own lists, and answers the first with his.
  RelationshipChange Tell(const char* kind, RelationshipType type, const std::string& playerId,
                          const std::string& otherId);
  void TellFriendsOfPresence(const std::string& playerId);
  /// Keeps the parties as the message that was just delivered, or would have been, changes them.
  void FollowParty(const std::string& senderId, const std::string& recipientId, uint8_t kind, bool delivered);
  /// Whether that invitation stood; it stands no longer.
  bool TakeInvitation(const std::string& inviterId, const std::string& inviteeId);
  std::optional<std::string> MateOf(const std::string& playerId) const;
  void EndPartyOf(const std::string& playerId);

  ServiceContext context;
  const Accounts& accounts;
  PushChannel& push;
  std::unordered_map<std::string, Presence> presences;  ///< as each player set it
  uint64_t version;  ///< of the last change
  struct Invitation {
    std::string inviteeId;
    double sentAt = 0;
  };
  std::unordered_map<std::string, std::vector<Invitation>> invitations;  ///< not yet answered, by inviter
};

}  // namespace varnokast
