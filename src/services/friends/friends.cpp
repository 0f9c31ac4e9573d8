/*
 * Answers the friend calls of the router and pushes what they change to the players concerned. A
 * change to a relationship is written to the database first and then goes through Tell, which
 * raises the shared version, reads the lists anew and pushes them, so the order of write and Tell
 * matters. Messages take another path: after the checks on friendship, FollowParty reads the party
 * messages among them, matches acceptances with the invitations held in memory, and writes the
 * pairs of mates. Presences and invitations are lost on a restart, while relationships and mates
 * are not.
 */
#include "services/friends/friends.h"

#include "game/social/party/friend_messages.h"
#include "platform/base/codec.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {
namespace {

/// Of each kind, for one player.
constexpr int64_t kMostRelationships = 200;
// Compared with size(), so these limits count bytes: a letter such as "ñ" takes two in UTF-8.
constexpr size_t kLongestMessage = 4096;
constexpr size_t kLongestStatus = 64;
constexpr size_t kLongestName = 64;
/// An invitation to a party that has not been answered by then is no longer good. The inviter's game gives up on it
/// a little sooner, and tells a partner who accepts later that he is not in the party, which ends it here too.
constexpr double kInvitationSeconds = 150;
// A start at now() = 1000.5 gives version 1000500000. The next start lands above every version
// given out in between, as long as changes average fewer than a million a second and the clock is
// not set back.
constexpr double kVersionsPerSecond = 1e6;

// The number goes into the type column and outlives the process, so renumbering the enum would
// change the meaning of the rows already stored.
int64_t Code(RelationshipType type) { return static_cast<int64_t>(type); }

}  // namespace

// The handlers registered here capture `this`, so the object must stay where it is for as long as
// the router or the push channel may call them.
Friends::Friends(const ServiceContext& context, const Accounts& accounts, PushChannel& push)
    : context(context),
      accounts(accounts),
      push(push),
      // Versions go on growing across a restart, so that a game that kept its lists sees the new ones as newer.
      version(static_cast<uint64_t>(context.now() * kVersionsPerSecond)) {
  // The key of relationships includes the type, so one pair may hold a friendship and a block at
  // once, and INSERT OR IGNORE makes a repeated request or block harmless. The key of party_mates
  // is the player alone, which limits him to one mate. The second index of each pair of columns
  // serves the lookups from the other side.
  context.database.Migrate("friends", {R"(
    CREATE TABLE relationships (
      player_id TEXT NOT NULL REFERENCES players, other_id TEXT NOT NULL REFERENCES players, type INTEGER NOT NULL,
      PRIMARY KEY (player_id, other_id, type));
    CREATE INDEX relationships_towards ON relationships (other_id, type);
  )",
                                       R"(
    CREATE TABLE party_mates (
      player_id TEXT PRIMARY KEY REFERENCES players, mate_id TEXT NOT NULL REFERENCES players);
    CREATE INDEX party_mates_back ON party_mates (mate_id);
  )"});

  Router& router = context.router;
  router.ForPlayers(paths::kFriendsRelationships,
                    [this](const std::string& playerId, const Node&) { return ListsOf(playerId); });
  // Only this call names the other player by his name; the rest give an id, which Other checks.
  router.ForPlayers(paths::kAddFriend, [this](const std::string& playerId, const Node& arguments) {
    return AddFriend(playerId, Argument<std::string>(arguments, "name"));
  });
  router.ForPlayers(paths::kDeleteFriend, [this](const std::string& playerId, const Node& arguments) {
    return DeleteFriend(playerId, Other(playerId, arguments));
  });
  router.ForPlayers(paths::kAddBlock, [this](const std::string& playerId, const Node& arguments) {
    return AddBlock(playerId, Other(playerId, arguments));
  });
  router.ForPlayers(paths::kDeleteBlock, [this](const std::string& playerId, const Node& arguments) {
    return DeleteBlock(playerId, Other(playerId, arguments));
  });
  // The arguments are who asked, who was asked and who is calling. Here the caller is the one who
  // was asked; in the outgoing call below he is the one who asked.
  router.ForPlayers(paths::kDeleteIncomingRequest, [this](const std::string& playerId, const Node& arguments) {
    return DeleteRequest(Other(playerId, arguments), playerId, playerId);
  });
  router.ForPlayers(paths::kDeleteOutgoingRequest, [this](const std::string& playerId, const Node& arguments) {
    return DeleteRequest(playerId, Other(playerId, arguments), playerId);
  });
  // SetPresence and Message return nothing, so the handler itself gives `true` as the answer.
  router.ForPlayers(paths::kSetPresence, [this](const std::string& playerId, const Node& arguments) {
    SetPresence(playerId, Argument<Presence>(arguments, "presence"));
    return true;
  });
  router.ForPlayers(paths::kMessageFriend, [this](const std::string& playerId, const Node& arguments) {
    Message(playerId, Other(playerId, arguments), Argument<MessageRequest>(arguments, "message"));
    return true;
  });
  push.OnConnectionChanged([this](const std::string& playerId, bool connected) {
    if (!connected) {
      // Only the invitations he sent are dropped. Those sent to him stay under their inviters
      // until they are answered, withdrawn by a block or stale.
      EndPartyOf(playerId);
      invitations.erase(playerId);
    }
    TellFriendsOfPresence(playerId);
  });
  // A game started anew knows of no party, and one that comes back so soon never counted as offline: its mate is told
  // that it has left, as its game would have told him had it known.
  push.OnNewGame([this](const std::string& playerId) {
    invitations.erase(playerId);
    // Read before EndPartyOf deletes the row that names the mate.
    const std::optional<std::string> mate = MateOf(playerId);
    if (!mate) return;
    EndPartyOf(playerId);
    const std::string name = this->accounts.NameOf(playerId);
    // Published directly rather than through Message, since the party has already ended here and
    // FollowParty would have nothing to do.
    const MessageRequest left{static_cast<uint8_t>(MessageType::PlayerLeaveParty),
                              ToJson(MessageRequestPlayerData{playerId, name})};
    this->push.Publish(*mate, "messageReceived", ToJson(FriendMessage{playerId, name, left}));
  });
}

// A request is a single row: it is outgoing for the player in player_id and incoming for the one
// in other_id. The version is one counter for all players, so a player may see it jump between two
// of his own changes.
Relationships Friends::ListsOf(const std::string& playerId) const {
  return {.friends = MembersOf(playerId, RelationshipType::Friend, false),
          .blocks = MembersOf(playerId, RelationshipType::Block, false),
          .incoming = MembersOf(playerId, RelationshipType::FriendRequest, true),
          .outgoing = MembersOf(playerId, RelationshipType::FriendRequest, false),
          .version = version};
}

bool Friends::Has(const std::string& playerId, const std::string& otherId, RelationshipType type) const {
  return context.database
      .Integer("SELECT 1 FROM relationships WHERE player_id = ? AND other_id = ? AND type = ?",
               {playerId, otherId, Code(type)})
      .has_value();
}

// One lookup is enough, since AddFriend writes both rows of a friendship together and DeleteFriend
// removes both.
bool Friends::AreFriends(const std::string& playerId, const std::string& otherId) const {
  return Has(playerId, otherId, RelationshipType::Friend);
}

bool Friends::Blocks(const std::string& playerId, const std::string& otherId) const {
  return Has(playerId, otherId, RelationshipType::Block);
}

// A player without a mate gives an empty optional, which equals no id.
bool Friends::InPartyWith(const std::string& playerId, const std::string& otherId) const {
  return MateOf(playerId) == otherId;
}

Presence Friends::PresenceOf(const std::string& playerId) const {
  const auto set = presences.find(playerId);
  // A connected player who has not set a presence since the start counts as online.
  Presence presence = set == presences.end() ? Presence{Availability::Online} : set->second;
  // The whole presence is replaced, so the activity of an invisible player does not show either.
  if (!push.IsConnected(playerId) || presence.availability == Availability::Invisible) {
    presence = {Availability::Offline};
  }
  return presence;
}

/// The rows where the player is the one who made them, or, `towards` him, the other.
std::vector<Member> Friends::MembersOf(const std::string& playerId, RelationshipType type, bool towards) const {
  // The rows are gathered into one JSON text, such as [["a","Ana"],["b",null]], so that a query
  // for a single value brings the whole list. Without rows, json_group_array gives "[]".
  const std::optional<std::string> rows =
      towards ? context.database.Text(
                    "SELECT json_group_array(json_array(r.player_id, p.name)) FROM relationships r "
                    "JOIN players p ON p.id = r.player_id WHERE r.other_id = ? AND r.type = ?",
                    {playerId, Code(type)})
              : context.database.Text(
                    "SELECT json_group_array(json_array(r.other_id, p.name)) FROM relationships r "
                    "JOIN players p ON p.id = r.other_id WHERE r.player_id = ? AND r.type = ?",
                    {playerId, Code(type)});
  const auto read = FromJson<std::vector<std::vector<std::optional<std::string>>>>(rows.value_or("[]")).value();
  std::vector<Member> members;
  for (const auto& row : read) {
    // Both id columns are NOT NULL, so the id has a value; a missing name becomes an empty one.
    const std::string& id = row.at(0).value();
    members.push_back({id, row.at(1).value_or(""), PresenceOf(id)});
  }
  return members;
}

Member Friends::MemberOf(const std::string& playerId) const {
  return {playerId, accounts.NameOf(playerId), PresenceOf(playerId)};
}

std::string Friends::Other(const std::string& playerId, const Node& arguments) const {
  const auto otherId = Argument<std::string>(arguments, "playerId");
  if (otherId == playerId) throw Refusal::BadRequest("Ese eres tú");
  if (!accounts.Exists(otherId)) throw Refusal::NotFound("Ese jugador no existe");
  return otherId;
}

// Counts only the rows the player made, so requests from others do not fill his list. With 199
// rows there is room for one more; with 200 the call is refused.
void Friends::RequireRoom(const std::string& playerId, RelationshipType type) const {
  const int64_t count =
      context.database
          .Integer("SELECT count(*) FROM relationships WHERE player_id = ? AND type = ?", {playerId, Code(type)})
          .value_or(0);
  if (count >= kMostRelationships) throw Refusal(409, "Conflict", "Ya no caben más jugadores en esa lista");
}

/// Asking a player who has asked you makes you friends.
RelationshipChange Friends::AddFriend(const std::string& playerId, const std::string& name) {
  if (name.size() > kLongestName) throw Refusal::NotFound("Ese jugador no existe");
  const std::optional<std::string> found = context.database.Text("SELECT id FROM players WHERE name = ?", {name});
  if (!found) throw Refusal::NotFound("Ese jugador no existe");
  const std::string& otherId = *found;
  if (otherId == playerId) throw Refusal::BadRequest("No puedes añadirte a ti mismo");
  // Nothing changes here, so the version stays and nobody is pushed anything.
  if (AreFriends(playerId, otherId)) return {{RelationshipType::Friend, MemberOf(otherId)}, ListsOf(playerId)};
  if (Has(otherId, playerId, RelationshipType::FriendRequest)) {
    // The friendship adds a row on each side, so both lists need room. Both are checked before
    // anything is written, and a refusal leaves the request standing.
    RequireRoom(playerId, RelationshipType::Friend);
    RequireRoom(otherId, RelationshipType::Friend);
    // One transaction, so that a failure cannot use up the request without making the friendship,
    // or leave it on one side only.
    context.database.Transact([&] {
      context.database.Execute("DELETE FROM relationships WHERE player_id = ? AND other_id = ? AND type = ?",
                               {otherId, playerId, Code(RelationshipType::FriendRequest)});
      context.database.Execute("DELETE FROM relationships WHERE player_id = ? AND other_id = ? AND type = ?",
                               {playerId, otherId, Code(RelationshipType::FriendRequest)});
      context.database.Execute(
          "INSERT INTO relationships VALUES (?, ?, ?), (?, ?, ?)",
          {playerId, otherId, Code(RelationshipType::Friend), otherId, playerId, Code(RelationshipType::Friend)});
    });
    return Tell("relationshipAdded", RelationshipType::Friend, playerId, otherId);
  }
  RequireRoom(playerId, RelationshipType::FriendRequest);
  // Asking again adds no row, yet Tell still runs and pushes the lists under a new version.
  context.database.Execute("INSERT OR IGNORE INTO relationships VALUES (?, ?, ?)",
                           {playerId, otherId, Code(RelationshipType::FriendRequest)});
  return Tell("relationshipAdded", RelationshipType::FriendRequest, playerId, otherId);
}

RelationshipChange Friends::DeleteFriend(const std::string& playerId, const std::string& otherId) {
  // Checked for this pair alone: a party that the player has with somebody else goes on.
  if (InPartyWith(playerId, otherId)) EndPartyOf(playerId);
  context.database.Execute(
      "DELETE FROM relationships WHERE type = ? AND ((player_id = ? AND other_id = ?) OR (player_id = ? AND other_id = "
      "?))",
      {Code(RelationshipType::Friend), playerId, otherId, otherId, playerId});
  return Tell("relationshipDeleted", RelationshipType::Friend, playerId, otherId);
}

RelationshipChange Friends::AddBlock(const std::string& playerId, const std::string& otherId) {
  RequireRoom(playerId, RelationshipType::Block);
  if (InPartyWith(playerId, otherId)) EndPartyOf(playerId);
  // Invitations are withdrawn in both directions, so that neither player can accept an earlier one
  // once the block is lifted.
  TakeInvitation(playerId, otherId);
  TakeInvitation(otherId, playerId);
  // The friendship rows stay. Message holds back what the two write to each other while the block
  // stands, and lifting it lets them write again without a new request.
  context.database.Execute("INSERT OR IGNORE INTO relationships VALUES (?, ?, ?)",
                           {playerId, otherId, Code(RelationshipType::Block)});
  return Tell("relationshipAdded", RelationshipType::Block, playerId, otherId);
}

RelationshipChange Friends::DeleteBlock(const std::string& playerId, const std::string& otherId) {
  context.database.Execute("DELETE FROM relationships WHERE player_id = ? AND other_id = ? AND type = ?",
                           {playerId, otherId, Code(RelationshipType::Block)});
  return Tell("relationshipDeleted", RelationshipType::Block, playerId, otherId);
}

RelationshipChange Friends::DeleteRequest(const std::string& fromId, const std::string& toId,
                                          const std::string& playerId) {
  context.database.Execute("DELETE FROM relationships WHERE player_id = ? AND other_id = ? AND type = ?",
                           {fromId, toId, Code(RelationshipType::FriendRequest)});
  // Tell needs the caller first and the other player second. When "b" declines a request from "a",
  // fromId is "a" and playerId is "b", so the other is "a".
  return Tell("relationshipDeleted", RelationshipType::FriendRequest, playerId, playerId == fromId ? toId : fromId);
}

/// A block is the blocker's own business: the blocked player is not told.
RelationshipChange Friends::Tell(const char* kind, RelationshipType type, const std::string& playerId,
                                 const std::string& otherId) {
  // Raised before the lists are read, so that they carry the new number; a game that compares
  // versions would otherwise take them for the old ones. The database must already hold the
  // change.
  ++version;
  RelationshipChange change{{type, MemberOf(otherId)}, ListsOf(playerId)};
  push.Publish(playerId, kind, ToJson(change));
  // A player who has blocked the caller is not told of his requests or friendship changes either.
  if (type != RelationshipType::Block && !Blocks(otherId, playerId)) {
    push.Publish(otherId, kind, ToJson(RelationshipChange{{type, MemberOf(playerId)}, ListsOf(otherId)}));
  }
  return change;
}

void Friends::SetPresence(const std::string& playerId, Presence presence) {
  if (presence.activity.Status.size() > kLongestStatus) throw Refusal::BadRequest("the activity is too long");
  // Kept as it was set, invisible included; PresenceOf does the hiding for others.
  presences[playerId] = std::move(presence);
  TellFriendsOfPresence(playerId);
}

void Friends::TellFriendsOfPresence(const std::string& playerId) {
  // Built once, so that all friends get the same text under the same version.
  const std::string change = ToJson(PresenceChange{playerId, PresenceOf(playerId), ++version});
  for (const Member& member : MembersOf(playerId, RelationshipType::Friend, false)) {
    if (!Blocks(member.id, playerId)) push.Publish(member.id, "presenceUpdated", change);
  }
}

void Friends::Message(const std::string& playerId, const std::string& recipientId, const MessageRequest& message) {
  if (message.message.size() > kLongestMessage) throw Refusal::TooLarge();
  if (!AreFriends(playerId, recipientId)) throw Refusal::Forbidden("Solo puedes escribir a tus amigos");
  // The sender is not told that he was blocked.
  const bool delivered = !Blocks(recipientId, playerId) && !Blocks(playerId, recipientId);
  // Comes before the return below because a decline or a departure counts even when a block keeps
  // the message from arriving.
  FollowParty(playerId, recipientId, message.messageType, delivered);
  if (!delivered) return;
  push.Publish(recipientId, "messageReceived", ToJson(FriendMessage{playerId, accounts.NameOf(playerId), message}));
}

/// Only what both players agreed to makes a party, so that nobody is taken into a battle that he never asked for.
void Friends::FollowParty(const std::string& senderId, const std::string& recipientId, uint8_t kind, bool delivered) {
  switch (MessageType{kind}) {
    case MessageType::InvitedToParty:
      if (!delivered) return;
      // Takes away an earlier invitation to the same player, so that a pair has one at most and
      // its time starts afresh.
      TakeInvitation(senderId, recipientId);
      invitations[senderId].push_back({recipientId, context.now()});
      break;
    case MessageType::InvitePartyAcceptedByFriend: {
      // The roles are reversed: the sender of an acceptance is the invitee and its recipient the
      // inviter. An undelivered acceptance stops at the first test and leaves the invitation
      // unused.
      if (!delivered || !TakeInvitation(recipientId, senderId)) return;
      // The inviter's game refuses a second partner; the one who accepts has left whatever party he was in.
      const std::optional<std::string> inviterMate = MateOf(recipientId);
      // The invitation has been used up by now, even though no party is formed.
      if (inviterMate && *inviterMate != senderId) return;
      // If "b" was with "c" and accepts "a", the rows b-c and c-b go and b-a and a-b come. Without
      // EndPartyOf, the row of "c" would still name "b" as his mate. The transaction keeps the old
      // party if the new one cannot be written.
      context.database.Transact([&] {
        EndPartyOf(senderId);
        context.database.Execute("INSERT OR REPLACE INTO party_mates VALUES (?, ?), (?, ?)",
                                 {senderId, recipientId, recipientId, senderId});
      });
      break;
    }
    case MessageType::InvitePartyDecline:
    case MessageType::PlayerInvitedIsAlreadyInParty:
      TakeInvitation(recipientId, senderId);
      break;
    case MessageType::PlayerLeaveParty:
      // A departure sent to someone who is not the sender's mate ends nothing.
      if (InPartyWith(senderId, recipientId)) EndPartyOf(senderId);
      break;
    default:
      break;
  }
}

/// Stale invitations are let go of on the way.
bool Friends::TakeInvitation(const std::string& inviterId, const std::string& inviteeId) {
  const auto sent = invitations.find(inviterId);
  if (sent == invitations.end()) return false;
  std::vector<Invitation>& pending = sent->second;
  // With now() at 1000, an invitation sent at 849 is dropped and one sent at 850 still stands.
  const double stale = context.now() - kInvitationSeconds;
  std::erase_if(pending, [&](const Invitation& invitation) { return invitation.sentAt < stale; });
  const auto found = std::ranges::find(pending, inviteeId, &Invitation::inviteeId);
  const bool standing = found != pending.end();
  if (standing) pending.erase(found);
  // `pending` refers into this entry, so it must not be used after the erase; `standing` was taken
  // beforehand.
  if (pending.empty()) invitations.erase(sent);
  return standing;
}

std::optional<std::string> Friends::MateOf(const std::string& playerId) const {
  return context.database.Text("SELECT mate_id FROM party_mates WHERE player_id = ?", {playerId});
}

// Matching either column removes the rows of both mates, whichever of them is given. Without a
// party it does nothing.
void Friends::EndPartyOf(const std::string& playerId) {
  context.database.Execute("DELETE FROM party_mates WHERE player_id = ? OR mate_id = ?", {playerId, playerId});
}

}  // namespace varnokast
