/*
 * Runs several games side by side against one set of services and checks friendships, messages,
 * presence and the parties built on them. Each player has a runtime of his own, and As makes it
 * the current one before his client is used. What the client awaits comes back through Await,
 * while what other players cause arrives as pushed events, which need a few steps of the rig
 * before they can be checked. Forge leaves the client out and posts a body directly, for calls
 * that the client would not make and for match tickets. The later tests use friend messages to
 * form parties and match tickets to see who counts as a partner.
 */
#include "game/account/records/cloud_replies.h"
#include "game/social/party/friend_messages.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/friends_service.h"
#include "platform/online/client/push_events.h"
#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"
#include "support/rig.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// Players whose games keep their friends through the real client.
class Friendships : public testing::Test {
 protected:
  // Collects what a player's game was told, in order of arrival. The event handlers set in SignIn
  // keep a reference to it, so a Player must not be moved or copied to another place once he has
  // signed in.
  struct Player {
    Runtime* runtime = nullptr;
    std::string id;
    std::string name;
    std::string token;
    std::vector<std::string> added;  ///< the other player's name, for each relationship added
    std::vector<FriendMessage> messages;
    std::vector<Availability> presences;
  };

  // Runs the rig until the task is done, since nothing moves on by itself, and then hands out its
  // result. A call that failed throws here, which Refused relies on.
  template <class T>
  T Await(Task<T> task) {
    rig.RunUntil([&] { return task.Done(); });
    return task.Result();
  }

  /// The status with which the call fails, or 200.
  template <class T>
  int Refused(Task<T> task) {
    // Only an error from the services becomes a status. Anything else thrown goes on and fails the
    // test.
    try {
      Await(task);
    } catch (const ServiceError& error) {
      return error.status;
    }
    return 200;
  }

  /// One that is not `started` has his stream open, and has neither fetched his lists nor heard his messages.
  void SignIn(Player& player, const std::string& name, bool started = true) {
    player.runtime = &rig.Start(name);
    services.Attach(*player.runtime);
    Authentication& me = Authentication::Current();
    Await(me.SignInAnonymously(true));
    player.id = me.PlayerId();
    // The name that comes back is kept, not the one asked for, because friends are added by the
    // name the services know.
    player.name = Await(me.UpdatePlayerName(name));
    player.token = Await(me.AccessToken());
    FriendsService& friends = FriendsService::Current();
    // The handlers are set before the stream opens, so that an event pushed early is not missed.
    friends.onRelationshipAdded.Add([&player, &friends](const Relationship& relationship) {
      // The lists are up to date when the event comes.
      if (relationship.type == RelationshipType::Friend) {
        // Events and lists must agree: a handler that reads the lists when a friend is added has
        // to find him there.
        EXPECT_TRUE(std::ranges::count(friends.Lists().friends, relationship.member.id, &Member::id));
      }
      player.added.push_back(relationship.member.profileName);
    });
    friends.onMessageReceived.Add([&player](const FriendMessage& message) { player.messages.push_back(message); });
    friends.onPresenceUpdated.Add(
        [&player](const std::string&, const Presence& presence) { player.presences.push_back(presence.availability); });
    // The stream is opened before the lists are fetched, so a change made during the fetch is
    // pushed and not lost. The test with stale lists depends on stopping between the two.
    PushEvents::Current().Start();
    rig.RunUntil([] { return PushEvents::Current().IsOpen(); });
    if (!started) return;
    Await(friends.Start());
    friends.ReleaseHeldMessages();
  }

  // Has a lasting effect: the player's runtime stays current after the call, so a later Current()
  // refers to him until another player is chosen.
  FriendsService& As(const Player& player) {
    On(*player.runtime);
    return FriendsService::Current();
  }

  // A request that meets one in the other direction becomes a friendship. The steps between let
  // the pushed events arrive, so both games know of it on return. Each player's record of added
  // relationships has grown by then.
  void MakeFriends(Player& a, Player& b) {
    EXPECT_EQ(Await(As(a).AddFriendByName(b.name)).type, RelationshipType::FriendRequest);
    rig.Step(2);
    EXPECT_EQ(Await(As(b).AddFriendByName(a.name)).type, RelationshipType::Friend);
    rig.Step(2);
  }

  /// What two games say to each other when one invites the other and he accepts.
  void FormParty(Player& owner, Player& partner) {
    // The bodies are empty objects, so the kind of message, its sender and its receiver are what
    // count here. The invitation has to come first, since an acceptance that nobody asked for
    // forms no party.
    Await(As(owner).Message(partner.id, {static_cast<uint8_t>(MessageType::InvitedToParty), "{}"}));
    Await(As(partner).Message(owner.id, {static_cast<uint8_t>(MessageType::InvitePartyAcceptedByFriend), "{}"}));
  }

  static std::string Ticket(std::vector<std::string> players) {
    MatchTicketRequest request{.queueName = "QueueBattle2vs2"};
    for (std::string& id : players) request.players.push_back({std::move(id), ToNode(WrapperPlayerInQueue{0})});
    return ToJson(request);
  }

  // The body names whichever player the caller likes, so a test can let one player pose as another
  // and see whom the receiver is told about.
  static MessageRequest Invitation(const std::string& claimedId) {
    return {1, ToJson(std::map<std::string, std::string>{{"playerId", claimedId}, {"playerName", "Someone#0001"}})};
  }

  /// A call made straight to the services, as a hostile client would.
  HttpResponse Forge(const char* path, const std::string& body, const std::string& token) {
    return (*services).Handle({HttpMethod::Post, path, token, body});
  }

  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  Player ana;
  Player ben;
};

TEST_F(Friendships, ARequestByNameAskedBackMakesFriendsWhoSeeEachOtherOnline) {
  SignIn(ana, "AnaMaria");
  SignIn(ben, "Benjamin");
  EXPECT_EQ(Await(As(ana).AddFriendByName(ben.name)).type, RelationshipType::FriendRequest);
  EXPECT_THAT(As(ana).Lists().outgoing, ElementsAre(Field(&Member::profileName, ben.name)));
  rig.Step(2);
  EXPECT_THAT(As(ben).Lists().incoming, ElementsAre(Field(&Member::id, ana.id)));
  // Being asked counts as a relationship added, so Ben hears of it before he has answered.
  EXPECT_THAT(ben.added, ElementsAre(ana.name));

  EXPECT_EQ(Await(As(ben).AddFriendByName(ana.name)).type, RelationshipType::Friend);
  rig.Step(2);
  for (const Player* player : {&ana, &ben}) {
    const Relationships& lists = As(*player).Lists();
    EXPECT_EQ(lists.friends.size(), 1u);
    EXPECT_THAT(lists.incoming, IsEmpty());
    EXPECT_THAT(lists.outgoing, IsEmpty());
    EXPECT_EQ(lists.friends[0].presence.availability, Availability::Online);
  }
  // Ben's name is there twice: once for the request that Ana sent and once for the friendship it
  // became.
  EXPECT_THAT(ana.added, ElementsAre(ben.name, ben.name));

  Await(As(ben).SetPresence(Availability::Away, {"En batalla"}));
  rig.Step(2);
  EXPECT_THAT(ana.presences, ElementsAre(Availability::Away));
  // The same presence again is no news.
  Await(As(ben).SetPresence(Availability::Away, {"En batalla"}));
  rig.Step(2);
  EXPECT_THAT(ana.presences, ElementsAre(Availability::Away));
  // The presence is kept in the list as well as told by the event, with its activity text
  // unchanged.
  EXPECT_EQ(As(ana).Lists().friends[0].presence.activity.Status, "En batalla");
}

TEST_F(Friendships, MessagesGoOnlyBetweenFriendsAndNameTheirTrueSender) {
  SignIn(ana, "AnaMaria");
  SignIn(ben, "Benjamin");
  Player eve;
  SignIn(eve, "Evelyn");
  // Eve is no friend of Ana's, and writing Ben's id into the body doesn't help her.
  EXPECT_EQ(Refused(As(eve).Message(ana.id, Invitation(ben.id))), 403);

  MakeFriends(ana, ben);
  Await(As(ben).Message(ana.id, Invitation(eve.id)));
  rig.Step(2);
  ASSERT_EQ(ana.messages.size(), 1u);
  // Ben's message claimed Eve's id, yet Ana is told Ben's id and name: the sender comes from the
  // services and not from the body.
  EXPECT_EQ(ana.messages[0].senderId, ben.id);
  EXPECT_EQ(ana.messages[0].senderName, ben.name);
  EXPECT_EQ(ana.messages[0].message.messageType, 1);

  // A block silences the blocked player without telling him, and keeps him off the friends' events.
  Await(As(ana).AddBlock(ben.id));
  EXPECT_THAT(As(ana).Lists().blocks, ElementsAre(Field(&Member::id, ben.id)));
  // Both calls must succeed, as Await would throw otherwise, and yet neither message arrives. The
  // block works in both directions, though only Ana made it.
  Await(As(ben).Message(ana.id, Invitation(ben.id)));
  Await(As(ana).Message(ben.id, Invitation(ana.id)));
  rig.Step(2);
  EXPECT_EQ(ana.messages.size(), 1u);
  EXPECT_THAT(ben.messages, IsEmpty());
  Await(As(ana).DeleteBlock(ben.id));
  Await(As(ben).Message(ana.id, Invitation(ben.id)));
  rig.Step(2);
  // One message from before the block and one from after it make two. The message sent during the
  // block was dropped, not kept for later, and the friendship outlived the block.
  EXPECT_EQ(ana.messages.size(), 2u);

  // One side is enough to end a friendship: it goes from both lists, and with it the right to send
  // messages.
  Await(As(ben).DeleteFriend(ana.id));
  rig.Step(2);
  EXPECT_THAT(As(ana).Lists().friends, IsEmpty());
  EXPECT_THAT(As(ben).Lists().friends, IsEmpty());
  EXPECT_EQ(Refused(As(ben).Message(ana.id, Invitation(ben.id))), 403);
}

/// While the first lists are on their way, what changes is pushed: neither of the two undoes the other.
TEST_F(Friendships, WhatChangesWhileTheListsAreFetchedIsKeptAndNeverUndone) {
  // Ana's stream is open but her lists are not fetched yet, so the test can decide what happens
  // during that fetch.
  SignIn(ana, "AnaMaria", false);
  SignIn(ben, "Benjamin");
  Player cleo;
  SignIn(cleo, "Cleopatra");
  MakeFriends(ben, ana);
  MakeFriends(cleo, ana);
  // Calls made with copied tokens go straight to the services, so the current runtime is not
  // switched while Ana's own request is being answered.
  const std::string cleoToken = cleo.token;
  const std::string anaId = ana.id;
  bool fetched = false;
  // Returning nothing lets a request go on to the services. The path is tested first, so the flag
  // is set by the first fetch of the lists and not by another request, and a second fetch would be
  // answered normally.
  services.intercept = [&](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (!request.path.ends_with(paths::kFriendsRelationships) || std::exchange(fetched, true)) return std::nullopt;
    // The lists are read first, and the changes come after them, while the answer is on its way.
    const std::string stale = ToJson((*services).friends.ListsOf(anaId));
    // Three changes that the stale answer lacks: Cleo is no longer a friend, Ben is away, and a
    // message from Ben is waiting.
    Forge(paths::kDeleteFriend, fmt::format(R"({{"playerId": "{}"}})", anaId), cleoToken);
    Forge(paths::kSetPresence, R"({"presence": {"availability": "Away"}})", ben.token);
    Forge(paths::kMessageFriend,
          fmt::format(R"({{"playerId": "{}", "message": {{"messageType": 2, "message": ""}}}})", anaId), ben.token);
    // This answer still has Cleo as a friend and Ben with his old presence. Had the client taken
    // it as it stands, the pushed changes would be undone.
    return HttpResponse{200, stale};
  };
  Await(As(ana).Start());
  rig.Step(4);
  // Ben comes from the fetched list and Cleo's absence from the pushed change, so both sources are
  // needed for this result.
  EXPECT_THAT(As(ana).Lists().friends, ElementsAre(Field(&Member::id, ben.id)));
  ASSERT_EQ(As(ana).Lists().friends.size(), 1u);
  EXPECT_EQ(As(ana).Lists().friends[0].presence.availability, Availability::Away);
  // The message waits for its receiver to listen.
  EXPECT_THAT(ana.messages, IsEmpty());
  // Held messages are handed over during this call, so no step of the rig is needed before the
  // check.
  As(ana).ReleaseHeldMessages();
  EXPECT_THAT(ana.messages, ElementsAre(Field(&FriendMessage::senderId, ben.id)));

  // A fetch that comes back after a newer change is let go of.
  On(*ana.runtime);
  const Relationships before = As(ana).Lists();
  services.intercept = [&](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (!request.path.ends_with(paths::kAddFriend)) return std::nullopt;
    Relationships older = before;
    // The version is what tells old lists from new ones. If the client holds version 9, this
    // answer carries 8 and no friends, and taking it would remove Ben.
    older.version -= 1;
    older.friends.clear();
    return HttpResponse{200, ToJson(RelationshipChange{{RelationshipType::FriendRequest, {}}, older})};
  };
  Await(As(ana).AddFriendByName(cleo.name));
  EXPECT_THAT(As(ana).Lists().friends, ElementsAre(Field(&Member::id, ben.id)));
}

// The receiver can turn a request down and the sender can take it back, and in both cases it goes
// from the other's list too. A request turned down may be made again.
TEST_F(Friendships, RequestsAreDeletedFromEitherEnd) {
  SignIn(ana, "AnaMaria");
  SignIn(ben, "Benjamin");
  Await(As(ana).AddFriendByName(ben.name));
  rig.Step(2);
  Await(As(ben).DeleteIncomingRequest(ana.id));
  rig.Step(2);
  EXPECT_THAT(As(ana).Lists().outgoing, IsEmpty());
  Await(As(ana).AddFriendByName(ben.name));
  Await(As(ana).DeleteOutgoingRequest(ben.id));
  rig.Step(2);
  EXPECT_THAT(As(ben).Lists().incoming, IsEmpty());
}

TEST_F(Friendships, AFriendWhoseGameIsGoneTurnsOfflineAndBackOnline) {
  SignIn(ana, "AnaMaria");
  SignIn(ben, "Benjamin");
  MakeFriends(ana, ben);
  // The waiting times follow the configured grace, so the test keeps its meaning if that setting
  // changes.
  const auto grace = static_cast<float>(services->configuration.push.offlineAfterSeconds);
  On(*ben.runtime);
  // Signing out is raised on Ben's runtime to drop his stream, without a call that would tell the
  // services he is leaving.
  Authentication::Current().onSignedOut.Raise();
  rig.Run(grace / 2);
  EXPECT_THAT(ana.presences, IsEmpty()) << "a stream that has just dropped may only be a blip";
  // One and a half times the grace has now passed since the stream dropped. With a grace of 10
  // seconds, the checks fall at 5, when Ana has heard nothing, and at 15, when she has.
  rig.Run(grace);
  EXPECT_THAT(ana.presences, ElementsAre(Availability::Offline));
  EXPECT_EQ(As(ana).Lists().friends[0].presence.availability, Availability::Offline);
  On(*ben.runtime);
  PushEvents::Current().Start();
  // Coming back is told within a second, without a wait like the one before going offline.
  rig.Run(1);
  EXPECT_THAT(ana.presences, ElementsAre(Availability::Offline, Availability::Online));
}

// Posts bodies that the client would not send and expects a refusal for each, then looks at both
// games for traces. A status alone would not show that a refused call had changed nothing.
TEST_F(Friendships, ForgedCallsChangeNothing) {
  SignIn(ana, "AnaMaria");
  SignIn(ben, "Benjamin");
  struct Forgery {
    const char* path;
    std::string body;
    std::string token;
    int status;
  };
  // A false token gives 401, a player who can't be found 404, and a malformed body or a call aimed
  // at oneself 400. Ana and Ben are not friends here, so a well-formed message gives 403, while
  // one with a list for its message or with type 300, too large for the uint8_t used elsewhere,
  // gives 400: the body is judged before the friendship.
  const std::vector<Forgery> forgeries = {
      {paths::kAddFriend, fmt::format(R"({{"name": "{}"}})", ben.name), "forged", 401},
      {paths::kAddFriend, R"({"name": "Nobody#1234"})", ana.token, 404},
      {paths::kAddFriend, fmt::format(R"({{"name": "{}"}})", ana.name), ana.token, 400},
      {paths::kAddFriend, R"({"name": ["x"]})", ana.token, 400},
      {paths::kAddFriend, fmt::format(R"({{"name": "{}"}})", std::string(5000, 'x')), ana.token, 404},
      {paths::kDeleteFriend, R"({"playerId": "nobody"})", ana.token, 404},
      {paths::kAddBlock, fmt::format(R"({{"playerId": "{}"}})", ana.id), ana.token, 400},
      {paths::kAddBlock, "{}", ana.token, 400},
      {paths::kSetPresence, R"({"presence": {"availability": "Everywhere"}})", ana.token, 400},
      {paths::kSetPresence, fmt::format(R"({{"presence": {{"activity": {{"Status": "{}"}}}}}})", std::string(65, 'x')),
       ana.token, 400},
      {paths::kMessageFriend, fmt::format(R"({{"playerId": "{}", "message": []}})", ben.id), ana.token, 400},
      {paths::kMessageFriend,
       fmt::format(R"({{"playerId": "{}", "message": {{"messageType": 1, "message": ""}}}})", ben.id), ana.token, 403},
      {paths::kMessageFriend,
       fmt::format(R"({{"playerId": "{}", "message": {{"messageType": 300, "message": ""}}}})", ben.id), ana.token,
       400},
  };
  for (const Forgery& forgery : forgeries) {
    EXPECT_EQ(Forge(forgery.path, forgery.body, forgery.token).status, forgery.status) << forgery.path << forgery.body;
  }
  // The steps come before the checks, so that an event pushed by mistake would have time to arrive
  // and be seen.
  rig.Step(2);
  for (const Player* player : {&ana, &ben}) {
    const Relationships& lists = As(*player).Lists();
    EXPECT_THAT(lists.friends, IsEmpty());
    EXPECT_THAT(lists.blocks, IsEmpty());
    EXPECT_THAT(lists.incoming, IsEmpty());
    EXPECT_THAT(lists.outgoing, IsEmpty());
    EXPECT_THAT(player->messages, IsEmpty());
  }
  EXPECT_THAT(ana.presences, IsEmpty());
}

}  // namespace
}  // namespace varnokast

namespace varnokast {
namespace {

// Searches for a battle as a pair and two single players, and checks the teams in the launched
// battle's roster.
TEST_F(Friendships, APartyMateTakenAlongOnTwoAgainstTwoIsSeatedOnTheHoldersTeam) {
  SignIn(ana, "AnaMaria");
  SignIn(ben, "Benjamin");
  Player cleo;
  Player dario;
  SignIn(cleo, "Cleopatra");
  SignIn(dario, "DarioRojo");
  MakeFriends(ana, ben);
  MakeFriends(ana, cleo);
  FormParty(ana, ben);
  // Only as many as a team holds, and the holder among them.
  EXPECT_EQ(Forge(paths::kCreateMatchTicket, Ticket({ana.id, ben.id, cleo.id}), ana.token).status, 400);
  // Ana holds the token but isn't among the players, and nobody may search on behalf of others
  // without taking part.
  EXPECT_EQ(Forge(paths::kCreateMatchTicket, Ticket({ben.id}), ana.token).status, 403);

  // The order of the tickets is the point: Cleo, then the pair, then Dario. Seating players simply
  // as they came would put Ana beside Cleo and Ben beside Dario.
  EXPECT_EQ(Forge(paths::kCreateMatchTicket, Ticket({cleo.id}), cleo.token).status, 200);
  EXPECT_EQ(Forge(paths::kCreateMatchTicket, Ticket({ana.id, ben.id}), ana.token).status, 200);
  EXPECT_EQ(Forge(paths::kCreateMatchTicket, Ticket({dario.id}), dario.token).status, 200);
  rig.Step(2);
  ASSERT_EQ(services.launches.size(), 1u);
  std::map<std::string, int> teams;
  for (const RosterEntry& entry : services.launches[0].roster) teams[entry.playerId] = entry.team;
  // All four must be in the map before the teams are compared, because operator[] would add a
  // missing player with team 0.
  EXPECT_EQ(teams.size(), 4u);
  EXPECT_EQ(teams[ana.id], teams[ben.id]);
  EXPECT_EQ(teams[cleo.id], teams[dario.id]);
  EXPECT_NE(teams[ana.id], teams[cleo.id]);
}

/// A friend who has not accepted the holder's party, or is no longer in it, keeps his seat and his own searches.
TEST_F(Friendships, OnlyAPartnerWhoAcceptedThePartyIsTakenAlong) {
  SignIn(ana, "AnaMaria");
  SignIn(ben, "Benjamin");
  Player cleo;
  SignIn(cleo, "Cleopatra");
  MakeFriends(ana, ben);
  MakeFriends(ana, cleo);
  MakeFriends(ben, cleo);
  const auto send = [&](const Player& from, const Player& to, MessageType kind) {
    Await(As(from).Message(to.id, {static_cast<uint8_t>(kind), "{}"}));
  };
  // A case plays out some messages in `before`, and `status` is what Ana's search with Ben must
  // then give.
  struct Case {
    const char* what;
    std::function<void()> before;
    int status;
  };
  // The cases share the same three players and run in this order, so each relies on the cleaning
  // up at the end of the loop. A new case that leaves something else behind has to be undone there
  // too.
  const std::vector<Case> cases = {
      {"a friend never asked", [] {}, 403},
      {"invited, not answered", [&] { send(ana, ben, MessageType::InvitedToParty); }, 403},
      {"an acceptance nobody asked for", [&] { send(ben, ana, MessageType::InvitePartyAcceptedByFriend); }, 403},
      {"invited and declined",
       [&] {
         // Declining uses the invitation up, so the acceptance sent after it has nothing left to
         // answer.
         send(ana, ben, MessageType::InvitedToParty);
         send(ben, ana, MessageType::InvitePartyDecline);
         send(ben, ana, MessageType::InvitePartyAcceptedByFriend);
       },
       403},
      {"an invitation that went stale",
       [&] {
         send(ana, ben, MessageType::InvitedToParty);
         // The rig runs 150 seconds on, by which time the invitation no longer counts.
         rig.Run(150);
         send(ben, ana, MessageType::InvitePartyAcceptedByFriend);
       },
       403},
      {"the holder's party is full with another",
       [&] {
         // Cleo has the one place beside Ana, so Ben's acceptance doesn't let him in, even though
         // he was invited.
         FormParty(ana, cleo);
         send(ana, ben, MessageType::InvitedToParty);
         send(ben, ana, MessageType::InvitePartyAcceptedByFriend);
       },
       403},
      {"accepted", [&] { FormParty(ana, ben); }, 200},
      {"accepted, then he left",
       [&] {
         FormParty(ana, ben);
         send(ben, ana, MessageType::PlayerLeaveParty);
       },
       403},
      {"accepted, then the holder left",
       [&] {
         // The party ends whichever of the two leaves it, so this case mirrors the one before.
         FormParty(ana, ben);
         send(ana, ben, MessageType::PlayerLeaveParty);
       },
       403},
      {"accepted, then he blocked the holder",
       [&] {
         FormParty(ana, ben);
         // No message of leaving is sent here: the block by itself is enough to keep Ana from
         // taking him along.
         Await(As(ben).AddBlock(ana.id));
       },
       403},
      {"accepted, then he joined another party",
       [&] {
         FormParty(ana, ben);
         // Accepting Cleo's invitation takes Ben out of Ana's party, so he can't be taken along by
         // two holders.
         FormParty(cleo, ben);
       },
       403},
  };
  std::map<std::string, std::string> searches;  ///< each player's ticket
  // Keeps the ticket of a search that succeeded under its holder's token, because deleting it
  // later needs both.
  const auto search = [&](const Player& holder, std::vector<std::string> players) {
    const HttpResponse reply = Forge(paths::kCreateMatchTicket, Ticket(std::move(players)), holder.token);
    if (reply.Succeeded()) searches[holder.token] = FromJson<MatchTicket>(reply.body).value().id;
    return reply.status;
  };
  for (const Case& tried : cases) {
    tried.before();
    // Gives the messages and events of the case time to arrive before the search depends on them.
    rig.Step(2);
    EXPECT_EQ(search(ana, {ana.id, ben.id}), tried.status) << tried.what;
    // Ben's own search is refused only while he is seated on Ana's.
    EXPECT_EQ(search(ben, {ben.id}), tried.status == 200 ? 400 : 200) << tried.what;

    // The next case starts with no party and no search.
    for (const auto& [token, id] : searches) Forge(paths::kDeleteMatchTicket, ToJson(MatchTicket{id}), token);
    searches.clear();
    // The decline clears an invitation still open, and the others end whichever party the case
    // formed. They are sent after every case, so they must also succeed where there is nothing to
    // end, and so must the removal of a block that was not made.
    send(ben, ana, MessageType::InvitePartyDecline);
    send(ana, ben, MessageType::PlayerLeaveParty);
    send(ana, cleo, MessageType::PlayerLeaveParty);
    send(ben, cleo, MessageType::PlayerLeaveParty);
    Await(As(ben).DeleteBlock(ana.id));
    rig.Run(2);
  }
}

// Being offline past the grace ends the party as leaving does, though Ben's game sends no message
// about it. Otherwise Ana could seat a player whose game is gone.
TEST_F(Friendships, APartnerWhoGoesOfflineLeavesTheParty) {
  SignIn(ana, "AnaMaria");
  SignIn(ben, "Benjamin");
  MakeFriends(ana, ben);
  FormParty(ana, ben);
  On(*ben.runtime);
  Authentication::Current().onSignedOut.Raise();
  // Twice the grace leaves room for the services to notice the dropped stream before the search is
  // tried.
  rig.Run(static_cast<float>(services->configuration.push.offlineAfterSeconds) * 2);
  EXPECT_EQ(Forge(paths::kCreateMatchTicket, Ticket({ana.id, ben.id}), ana.token).status, 403);
}

}  // namespace
}  // namespace varnokast
