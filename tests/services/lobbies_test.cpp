/*
 * Plays out lobbies among several signed-in games that share one set of services. Player signs
 * someone in and remembers the game, As makes an earlier player's game current again, and the
 * client calls that follow act for whoever is current. The order of a test's lines therefore
 * matters: without the switch, a call is made as the wrong person. Expected refusals are compared
 * by their reason, which is empty for a call that succeeded.
 */
#include "platform/online/client/lobbies.h"

#include "game/account/records/cloud_replies.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/matchmaking.h"
#include "platform/online/client/push_events.h"
#include "services/online.h"

namespace varnokast {
namespace {

/// Players who meet in lobbies through the real client.
class LobbyService : public Online {
 protected:
  /// Signs a player in, and leaves the rig on that player's game.
  std::string Player(const std::string& name) {
    // Only a pointer is kept, so that As can return to this game later. The id is read right after
    // the sign-in, while this player's game is still the current one.
    games[name] = &SignIn(name);
    return Authentication::Current().PlayerId();
  }
  // The lookup throws for a name that never signed in, where operator[] would insert a null
  // pointer and dereference it.
  void As(const std::string& name) { On(*games.at(name)); }

  // The current player becomes the host, with "0" as his team. Without a password the lobby is
  // open to everyone.
  Lobby Create(const std::string& name, const std::string& password = "") {
    return Await(CreateLobby({.name = name, .playerData = {{"PlayerTeam", "0"}}, .password = password}));
  }
  // Guests come in with team "1", which tests read back to see that the joiner's own data was
  // stored with him.
  Lobby Join(const std::string& id, const std::string& password = "00000000") {
    return Await(JoinLobby({.id = id, .password = password, .playerData = {{"PlayerTeam", "1"}}}));
  }
  std::vector<Lobby> Listed() { return Await(QueryLobbies({})); }
  /// What the host, who sees it, has of the lobby now.
  Lobby Seen(const std::string& id) {
    // The search goes through one listing only, which stops at 20 lobbies. A host finds his lobby
    // all the same, because a player's own lobby is listed first. When nothing matches, the result
    // is a default Lobby without players.
    for (const Lobby& lobby : Listed()) {
      if (lobby.id == id) return lobby;
    }
    return {};
  }

  // Players by name. The games are started by the rig; these are only references to them.
  std::map<std::string, Runtime*> games;
};

TEST_F(LobbyService, PlayersMeetAndTheQueryShowsNoPasswordAndAlwaysTheirOwn) {
  const std::string ana = Player("ana");
  const Lobby open = Create("Mesa de Ana");
  EXPECT_EQ(open.hostId, ana);
  // A lobby has four places and the host takes one, which leaves three.
  EXPECT_EQ(open.availableSlots, 3);

  const std::string ben = Player("ben");
  const Lobby locked = Create("Cerrada", "secreto1");
  EXPECT_TRUE(locked.hasPassword);
  // Each of these lobbies needs a player of its own, since a host who creates another leaves the
  // one before. With the first two that makes 27 lobbies, more than one listing holds.
  for (int more = 0; more < 25; ++more) {
    Player(fmt::format("p{}", more));
    Create(fmt::format("Mesa {}", more));
  }
  As("ben");
  // Of the 27 lobbies ben gets 20, and his own comes first although it was neither the first nor
  // the last to be made.
  const std::vector<Lobby> listed = Listed();
  ASSERT_EQ(listed.size(), 20u);
  EXPECT_EQ(listed[0].id, locked.id);
  // The whole lobby is searched as JSON, so the password would be found in whichever field it
  // turned up.
  for (const Lobby& lobby : listed) EXPECT_EQ(ToJson(lobby).find("secreto"), std::string::npos);

  const std::string cleo = Player("cleo");
  const Lobby joined = Join(open.id);
  ASSERT_EQ(joined.players.size(), 2u);
  EXPECT_EQ(joined.players[1].id, cleo);
  EXPECT_EQ(joined.players[1].data.at("PlayerTeam"), "1");
  // Being a guest is enough to have the lobby listed first; cleo hosts none.
  EXPECT_EQ(Listed().at(0).id, open.id);

  // Moving to another lobby leaves the first.
  Join(locked.id, "secreto1");
  As("ana");
  EXPECT_EQ(Seen(open.id).players.size(), 1u);
}

TEST_F(LobbyService, PasswordsAreCheckedAndHaveTheirOwnRefusals) {
  Player("ana");
  // Seven characters are too few; the same digits with one more zero are accepted in the next
  // call.
  EXPECT_EQ(RefusedFor(CreateLobby({.name = "Corta", .password = "1230000"})), "BadRequest");
  const Lobby lobby = Create("Cerrada", "12300000");
  // A host who makes another lobby has left the first.
  EXPECT_EQ(RefusedFor(SendLobbyHeartbeat(Create("Otra").id)), "");
  EXPECT_EQ(RefusedFor(SendLobbyHeartbeat(lobby.id)), lobby_reasons::kLobbyNotFound);
  const Lobby again = Create("Cerrada", "12300000");
  // The open lobby needs another host, because ana would leave her locked one by creating it.
  Player("cleo");
  const Lobby open = Create("Abierta");

  Player("ben");
  const std::pair<std::string, std::string> cases[] = {{"00000000", lobby_reasons::kIncorrectPassword},
                                                       {"", lobby_reasons::kIncorrectPassword},
                                                       {"12300001", lobby_reasons::kIncorrectPassword},
                                                       {"12300000", ""}};
  // The right password comes last, since it makes ben a member and the wrong ones must be tried
  // from outside. "12300001" differs from it in the last digit alone, so a comparison of only the
  // beginning would show.
  for (const auto& [password, reason] : cases) {
    EXPECT_EQ(RefusedFor(JoinLobby({.id = again.id, .password = password})), reason) << password;
  }
  // An open lobby takes any password, the padded empty one too.
  EXPECT_EQ(RefusedFor(JoinLobby({.id = open.id, .password = "00000000"})), "");
  EXPECT_EQ(RefusedFor(JoinLobby({.id = "nothing", .password = "00000000"})), lobby_reasons::kLobbyNotFound);
}

/// Calls that others may not make, each refused without changing the lobby.
TEST_F(LobbyService, ForgedCallsChangeNothing) {
  // Ana, ben, cleo and dan fill all four places, which leaves eva as the stranger who finds the
  // lobby full.
  const std::string ana = Player("ana");
  const Lobby lobby = Create("Mesa de Ana");
  const std::string ben = Player("ben");
  Join(lobby.id);
  const std::string cleo = Player("cleo");
  Join(lobby.id);
  const std::string dan = Player("dan");
  Join(lobby.id);
  const std::string eva = Player("eva");
  As("ana");
  // Taken as the host once everyone has joined, and compared as JSON with what she sees after the
  // refused calls. A change to any field that is written out would show, even if the call itself
  // was refused.
  const Lobby before = Seen(lobby.id);

  const auto asBen = [&] { As("ben"); };
  const auto asEva = [&] { As("eva"); };
  // The calls are wrapped in functions so that each is made only after its switch of player. Built
  // directly in the table, they would all be sent by whoever is current here.
  const std::tuple<std::string, std::function<void()>, std::function<Task<Lobby>()>, std::string> forged[] = {
      {"a guest updates the lobby", asBen,
       [&] { return UpdateLobby({.id = lobby.id, .hostId = ben, .data = {{"x", "1"}}, .isLocked = true}); },
       "Forbidden"},
      {"a guest writes another's data", asBen,
       [&] { return UpdateLobbyPlayer({.id = lobby.id, .playerId = cleo, .data = {{"PlayerReadyStatus", "1"}}}); },
       "Forbidden"},
      {"a stranger writes his data in it", asEva,
       [&] { return UpdateLobbyPlayer({.id = lobby.id, .playerId = eva, .data = {{"PlayerReadyStatus", "1"}}}); },
       "Forbidden"},
      {"a stranger joins a full lobby", asEva, [&] { return JoinLobby({.id = lobby.id}); }, lobby_reasons::kLobbyFull},
  };
  for (const auto& [what, as, call, reason] : forged) {
    as();
    EXPECT_EQ(RefusedFor(call()), reason) << what;
  }
  // A guest may remove neither another guest nor the host, and may not end the lobby or keep it
  // alive in the host's place.
  As("ben");
  EXPECT_EQ(RefusedFor(RemoveLobbyPlayer(lobby.id, cleo)), "Forbidden");
  EXPECT_EQ(RefusedFor(RemoveLobbyPlayer(lobby.id, ana)), "Forbidden");
  EXPECT_EQ(RefusedFor(DeleteLobby(lobby.id)), "Forbidden");
  EXPECT_EQ(RefusedFor(SendLobbyHeartbeat(lobby.id)), "Forbidden");
  // Nor may a guest put the others on a custom battle's roster.
  EXPECT_EQ(RefusedFor(CreateMatchTicket(
                {.players = {{ben, ToNode(WrapperPlayerInQueue{0})}, {cleo, ToNode(WrapperPlayerInQueue{0})}},
                 .queueName = "QueueBattleCustom"})),
            "Forbidden");
  As("eva");
  EXPECT_EQ(RefusedFor(CreateMatchTicket(
                {.players = {{eva, ToNode(WrapperPlayerInQueue{0})}, {ana, ToNode(WrapperPlayerInQueue{0})}},
                 .queueName = "QueueBattleCustom"})),
            "Forbidden");

  As("ana");
  EXPECT_EQ(ToJson(Seen(lobby.id)), ToJson(before));
  // The host locks it; then a place is free, and the lock still keeps newcomers out.
  const Lobby locked = Await(UpdateLobby({.id = lobby.id, .isLocked = true}));
  EXPECT_TRUE(locked.isLocked);
  Await(RemoveLobbyPlayer(lobby.id, dan));
  As("eva");
  EXPECT_EQ(RefusedFor(JoinLobby({.id = lobby.id})), lobby_reasons::kLobbyLocked);
  // An update that leaves out the lock keeps it.
  As("ana");
  EXPECT_TRUE(Await(UpdateLobby({.id = lobby.id, .data = {{"BattleModeCustomServerData", "{}"}}})).isLocked);
  // The host may put the lobby's own players on the roster.
  EXPECT_EQ(RefusedFor(CreateMatchTicket({.players = {{ana, ToNode(WrapperPlayerInQueue{0})},
                                                      {ben, ToNode(WrapperPlayerInQueue{1})},
                                                      {cleo, ToNode(WrapperPlayerInQueue{1})}},
                                          .queueName = "QueueBattleCustom"})),
            "");
}

// A custom battle's roster is its host's lobby as it stands when he asks: whoever sits at another table, or at none,
// or has left his, stays off it, nobody at the table is left out, and nobody starts one without a table of his own.
TEST_F(LobbyService, ACustomBattleTakesOnlyThePlayersAtItsHostsTable) {
  // Two tables and a loner: ana hosts ben, cleo hosts dan, and eva sits nowhere. The cases below
  // mix these three groups.
  const std::string ana = Player("ana");
  const Lobby mine = Create("Mesa de Ana");
  const std::string ben = Player("ben");
  Join(mine.id);
  const std::string cleo = Player("cleo");
  const Lobby other = Create("Mesa de Cleo");
  const std::string dan = Player("dan");
  Join(other.id);
  const std::string eva = Player("eva");
  // Everyone gets the same queue data, so the tickets differ only in whom they list and who sends
  // them.
  const auto ticketOf = [](const std::vector<std::string>& players) {
    MatchTicketRequest request{.queueName = "QueueBattleCustom"};
    for (const std::string& player : players) request.players.push_back({player, ToNode(WrapperPlayerInQueue{0})});
    return request;
  };

  // The list must match the host's table exactly: one player too many is refused, and so is one
  // too few, as when ana lists herself without ben.
  const struct {
    const char* what;
    const char* as;
    std::vector<std::string> players;
  } forged[] = {
      {"a stranger at no table", "ana", {ana, eva}},
      {"a guest of another table", "ana", {ana, dan}},
      {"the host of another table", "ana", {ana, cleo}},
      {"a guest lists his host", "ben", {ben, ana}},
      {"a host lists her own guest and another's", "ana", {ana, ben, dan}},
      {"a host leaves her guest out", "ana", {ana}},
      {"a guest lists himself alone", "ben", {ben}},
      {"a player at no table lists himself", "eva", {eva}},
  };
  for (const auto& ticket : forged) {
    As(ticket.as);
    EXPECT_EQ(RefusedFor(CreateMatchTicket(ticketOf(ticket.players))), "Forbidden") << ticket.what;
  }
  // Gives the services time to launch a battle, so that the empty list shows that no refused
  // ticket started one anyway.
  rig.Run(1);
  EXPECT_THAT(services.launches, testing::IsEmpty());

  As("ana");
  ASSERT_EQ(RefusedFor(CreateMatchTicket(ticketOf({ana, ben}))), "");
  rig.Run(1);
  // Asserted, not merely expected, because the next lines read the first launch.
  ASSERT_EQ(services.launches.size(), 1u);
  std::vector<std::string> roster;
  for (const RosterEntry& entry : services.launches[0].roster) roster.push_back(entry.playerId);
  EXPECT_THAT(roster, testing::UnorderedElementsAre(ana, ben));

  // Once he has left her table she may no longer take him along, and she plays alone at it.
  As("ben");
  // A guest may take himself out, though not others. The list of ana alone, refused above while
  // ben sat at her table, is the right one from here on.
  Await(RemoveLobbyPlayer(mine.id, ben));
  As("ana");
  EXPECT_EQ(RefusedFor(CreateMatchTicket(ticketOf({ana, ben}))), "Forbidden");
  EXPECT_EQ(RefusedFor(CreateMatchTicket(ticketOf({ana}))), "");
}

TEST_F(LobbyService, HostsWriteTheLobbyAndPlayersTheirOwnData) {
  Player("ana");
  const Lobby lobby = Create("Mesa");
  const std::string ben = Player("ben");
  Join(lobby.id);
  // Only the ready status is sent. The team from his joining must survive, so new data is merged
  // into the old and does not replace it.
  const Lobby mine = Await(UpdateLobbyPlayer({.id = lobby.id, .playerId = ben, .data = {{"PlayerReadyStatus", "1"}}}));
  EXPECT_EQ(mine.players[1].data.at("PlayerTeam"), "1");
  EXPECT_EQ(mine.players[1].data.at("PlayerReadyStatus"), "1");
  // Compared with the version at creation, which came before both the join and this update.
  EXPECT_GT(mine.version, lobby.version);

  As("ana");
  // The update names only data, and must leave the players and the lock as they were.
  const Lobby updated = Await(UpdateLobby({.id = lobby.id, .data = {{"BattleModeCustomServerData", "x"}}}));
  EXPECT_EQ(updated.data.at("BattleModeCustomServerData"), "x");
  EXPECT_EQ(updated.players.size(), 2u);
  EXPECT_FALSE(updated.isLocked);
}

TEST_F(LobbyService, ALobbyEndsWithItsHostOrItsHeartbeats) {
  Player("ana");
  const Lobby first = Create("Primera");
  const std::string ben = Player("ben");
  Join(first.id);
  As("ana");
  // The host's leaving ends it, and its guest is in no lobby.
  Await(RemoveLobbyPlayer(first.id, Authentication::Current().PlayerId()));
  // Ben hosted nothing and his only lobby is gone, so his listing is empty.
  As("ben");
  EXPECT_TRUE(Listed().empty());

  As("ana");
  const Lobby second = Create("Segunda");
  // Four skips of 40 add up to 160, far beyond the single skip of 61 that ends the lobby further
  // down. It can only have lasted through its heartbeats, which start the count anew each time.
  for (int beat = 0; beat < 4; ++beat) {
    services.SkipAhead(40);
    // Lets the services run after the skip, so that a lobby they held to be expired would be gone
    // before the heartbeat.
    rig.Run(1.5f);
    Await(SendLobbyHeartbeat(second.id));
  }
  EXPECT_EQ(Listed().size(), 1u);
  services.SkipAhead(61);
  rig.Run(1.5f);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(RefusedFor(SendLobbyHeartbeat(second.id)), lobby_reasons::kLobbyNotFound);
}

TEST_F(LobbyService, MembersHearEveryChangeInOrderOnTheirStreams) {
  std::vector<std::string> heard;
  // Listens on the current game's stream, so it must be called while that player is current. The
  // name is copied into the handler, which runs long after this call has returned.
  const auto listen = [&](const std::string& who) {
    PushEvents::Current().On(kLobbyEventKind).Add([&, who](const Node& data) {
      const LobbyEvent event = ReadAs<LobbyEvent>(data);
      heard.push_back(who + " " + std::string(EnumName(event.kind)));
    });
    PushEvents::Current().Start();
    // The stream must be open before the lobby calls that follow, or their first events could pass
    // unheard.
    rig.RunUntil([] { return PushEvents::Current().IsOpen(); });
  };
  Player("ana");
  listen("ana");
  const Lobby lobby = Create("Mesa");
  const std::string ben = Player("ben");
  listen("ben");
  Join(lobby.id);
  // Lets the events of one change arrive before the next change is made.
  rig.Step(5);
  As("ana");
  Await(RemoveLobbyPlayer(lobby.id, ben));
  rig.Step(5);
  Await(DeleteLobby(lobby.id));
  rig.Step(5);

  // Each game hears its own events in order; the two streams interleave as they will.
  std::vector<std::string> ofAna;
  std::vector<std::string> ofBen;
  // Both names have three letters, so dropping four characters takes off the name and the space:
  // "ana Kicked" would become "Kicked".
  for (const std::string& line : heard) (line.starts_with("ana") ? ofAna : ofBen).push_back(line.substr(4));
  EXPECT_THAT(ofAna, testing::ElementsAre("PlayersJoined", "LobbyChanged", "LobbyChanged", "LobbyDeleted"));
  // Ben's list ends with his removal; the deletion that comes after it is no longer told to him.
  EXPECT_THAT(ofBen, testing::ElementsAre("PlayersJoined", "LobbyChanged", "Kicked"));
}

}  // namespace
}  // namespace varnokast
