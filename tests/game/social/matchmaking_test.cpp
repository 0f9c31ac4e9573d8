/*
 * Drives one or more simulated phones through the match search, all against one shared set of test
 * services, and checks what each player sees and what the services were asked to do. Singletons
 * such as `PanelSearchMatch::Instance` and `Authentication::Current()` belong to the phone that is
 * current. A fresh launch makes its phone current and `On` switches back, so each check depends on
 * the last switch. Time moves only through the rig, which lets the tests hold countdowns and polls
 * to exact seconds.
 */
#include <gmock/gmock.h>

#include "game/core/panels/message_panels.h"
#include "game/shell/home/panel_not_implemented_yet.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/transition_animation_ui.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/matchmaking/find_match.h"
#include "game/social/matchmaking/panel_search_match.h"
#include "game/social/matchmaking/panel_select_play_mode.h"
#include "game/social/party/friend_messages.h"
#include "game/social/party/friends_messages.h"
#include "game/social/party/friends_party.h"
#include "platform/localization/localization.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/friends_service.h"
#include "platform/online/client/lobbies.h"
#include "platform/online/client/service_error.h"
#include "platform/online/protocol/paths.h"
#include "platform/render/particle_emitter.h"
#include "services/http/refusal.h"
#include "support/expect_log.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// GoogleTest builds a new fixture for each test, so launches and call counts start from nothing
// every time.
class Matchmaking : public testing::Test {
 protected:
  // Leaves the new phone current, so callers may read its singletons at once. Keep the returned
  // reference if the test must come back to this phone after launching another.
  Runtime& AtHome(const std::string& name = "phone") {
    Runtime& phone = LaunchGame(rig, name);
    WaitForHome(rig);
    return phone;
  }

  // Needs the home screen in front, and returns only once the search panel is open. Tests whose
  // ticket is refused press the buttons themselves, because this wait would not be met.
  void Search(std::string_view mode = "Battle1vs1") {
    Hand(rig).Press("Play");
    Hand(rig).Press(mode);
    rig.RunUntil([] { return PanelSearchMatch::Instance->IsOpen(); });
  }

  // Waits for the panel's object to go inactive on the current phone, within the given number of
  // seconds.
  void WaitForSearchToEnd(float seconds) {
    rig.RunUntil([] { return !PanelSearchMatch::Instance->GetObject().IsActive(); }, seconds);
  }

  // Replaces any earlier intercept, so only one path is answered at a time; other paths yield
  // `nullopt`. The lambda copies the answer but only the view of the path, whose characters must
  // therefore outlive it.
  void Answer(std::string_view path, HttpResponse answer) {
    services.intercept = [=](const ServiceRequest& request) {
      return request.path == path ? std::optional(answer) : std::nullopt;
    };
  }

  // Reports the newest launch as listening, using that launch's own credential. At least one
  // launch must exist, since `back()` on an empty container is undefined.
  void ServerListens() {
    (*services).Handle(
        {HttpMethod::Post, paths::kBattleListening, services.launches.back().credential, R"({"address": "far.test"})"});
  }

  // Declared before `services`, whose initializer calls into it; members are initialized in
  // declaration order.
  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
};

TEST_F(Matchmaking, TwoPlayersWhoSearchAreSentToOneServerOnceItListens) {
  Runtime& ana = AtHome("ana");
  Search();
  Runtime& bruno = AtHome("bruno");
  // Set on bruno's phone before he searches, so that his entry in the launch can be checked for
  // empire 1.
  PlayerDataFromLobby::SetSoEmpireIdSelectedToBattle(1);
  Search();
  rig.Run(3);
  ASSERT_EQ(services.launches.size(), 1u);
  const BattleLaunch& launch = services.launches[0];
  EXPECT_EQ(launch.Find(Authentication::Current().PlayerId())->empireId, 1);
  // The launch exists, but the phones get no port until the server reports that it listens.
  EXPECT_EQ(PlayerDataFromLobby::Instance->port, 0);

  ServerListens();
  for (Runtime* phone : {&ana, &bruno}) {
    On(*phone);
    // No server is really there, so neither phone gets further than the fade.
    TransitionAnimationUI::Instance->timeAnimation = 60;
  }
  // A second loop, because waiting moves time on: both phones need their long fade before the
  // first wait begins.
  for (Runtime* phone : {&ana, &bruno}) {
    On(*phone);
    rig.RunUntil([] { return PlayerDataFromLobby::Instance->port != 0; }, 3);
    EXPECT_EQ(PlayerDataFromLobby::Instance->port, launch.port);
    EXPECT_EQ(PlayerDataFromLobby::Instance->ipToConnectClient, "far.test");
    EXPECT_EQ(PlayerDataFromLobby::Instance->battleModeSelected, BattleMode::Battle1vs1);
  }
}

TEST_F(Matchmaking, ACancelledSearchMatchesNobodyAndDoesNotCancelTheNext) {
  Runtime& ana = AtHome("ana");
  Search();
  // The countdown starts from about a minute; the range allows for the few seconds that opening
  // the panel may take.
  EXPECT_THAT(Hand(rig).TextOf("Countdown"), MatchesRegex("00:5[3-9]"));
  EXPECT_THAT(Hand(rig).TextOf("UsualWait"), MatchesRegex(".*(00:5[7-9]|01:0[0-2])"));
  Hand(rig).Press("StopSearch");
  EXPECT_EQ(Hand(rig).TextOf("PanelSearchMatch/Status"), "Cancelando la búsqueda…");
  WaitForSearchToEnd(3);

  // Bruno waits in another mode and carla in ana's former one. Had ana's cancelled ticket stayed
  // queued, carla would have been paired with it and a launch would appear.
  AtHome("bruno");
  Search("BattleRoyal");
  AtHome("carla");
  Search();
  rig.Run(3);
  EXPECT_THAT(services.launches, IsEmpty());

  On(ana);
  // This stop arrives while ana is not searching and must not carry over. Carla still waits in
  // Battle1vs1, so ana's new search produces the single launch.
  FindMatch::Instance->FriendPlayerInPartyStopSearchMatch();
  Search();
  rig.Run(3);
  EXPECT_TRUE(PanelSearchMatch::Instance->IsOpen());
  EXPECT_EQ(services.launches.size(), 1u);
}

TEST_F(Matchmaking, ASearchEndsWhenItsCountdownDoesEvenWithTheServicesGone) {
  AtHome();
  Search();
  EXPECT_EQ(Hand(rig).TextOf("CountdownCaption"), "La búsqueda termina en") << "the countdown is the search's limit";
  // Cut off only after the search has begun, so its end has to come from the phone's own
  // countdown. After 53 seconds the panel is still open, and it must be gone within 10 more.
  services.reachable = false;
  AllowLog unanswered("NoInternetConnection");
  rig.Run(53);
  EXPECT_TRUE(PanelSearchMatch::Instance->IsOpen());
  WaitForSearchToEnd(10);
}

TEST_F(Matchmaking, ATimeoutAFailureAndAServerWithoutAPortEndTheSearch) {
  AtHome();
  // Status 1 logs a timeout and status 2 a failure. Status 4 carries an address but no port, and
  // counts as a failure too.
  for (const char* status : {R"({"status": 1})", R"({"status": 2})", R"({"status": 4, "address": "far.test"})"}) {
    // Drops the previous round's answer, which would otherwise meet the new search as soon as it
    // polled.
    services.intercept = nullptr;
    Search();
    // Index 11 is the status digit: `{"status": ` takes up positions 0 to 10.
    ExpectLog outcome(status[11] == '1' ? "Timeout" : "Failed");
    Answer(paths::kMatchTicketStatus, {200, status});
    WaitForSearchToEnd(3);
    // Must hold for the third answer as well, although that one did carry an address.
    EXPECT_EQ(PlayerDataFromLobby::Instance->ipToConnectClient, "") << status;
  }
  EXPECT_EQ(services.CallsTo(paths::kDeleteMatchTicket), 3);
}

TEST_F(Matchmaking, OverlappingPollsJoinOnce) {
  AtHome();
  // With no interval, new polls go out before earlier ones are answered, so several may report the
  // same match; only one may be acted on.
  FindMatch::Instance->intervalTimeToSearchMatch = 0;
  Search();
  ExpectLog found("PoolMatchmakerTicket Found");
  Answer(paths::kMatchTicketStatus, {200, R"({"status": 4, "address": "far.test", "port": 7801})"});
  rig.Step(5);
  EXPECT_EQ(found.lines.size(), 1u);
}

TEST_F(Matchmaking, ARefusedTicketLeavesTheModesOpenAndOnlyAMissingQueueIsExplained) {
  AtHome();
  ExpectLog refused("StartQueue MatchmakerServiceException Exception");
  Hand(rig).Press("Play");
  Answer(paths::kCreateMatchTicket, {500, "{}"});
  Hand(rig).Press("Battle1vs1");
  rig.Run(1);
  EXPECT_FALSE(PanelInformation::Instance->IsOpen());

  // With the intercept gone, the next refusal comes from the test services themselves, for want of
  // the erased queue. The mode panel is still open, so Play is not pressed again.
  services.intercept = nullptr;
  (*services).configuration.matchmaking.queues.erase("QueueBattle2vs2");
  Hand(rig).Press("Battle2vs2");
  rig.Run(1);
  EXPECT_EQ(Hand(rig).TextOf("PanelInformation/Message"), "Este modo no está disponible ahora.");
  EXPECT_TRUE(PanelSelectPlayMode::Instance->IsOpen());
  // The refused mode must not stay selected.
  EXPECT_EQ(PlayerDataFromLobby::Instance->battleModeSelected, BattleMode::None);
}

// The services turn away a player who starts searches in a burst; he is told to wait, not left guessing.
TEST_F(Matchmaking, APlayerWhoSearchesTooOftenIsToldToWait) {
  AtHome();
  ExpectLog refused("StartQueue MatchmakerServiceException Exception TooManyRequests");
  Hand(rig).Press("Play");
  Answer(paths::kCreateMatchTicket,
         Refusal(ServiceError::kTooManyRequests, "TooManyRequests", "searches begin too often").Response());
  Hand(rig).Press("Battle1vs1");
  rig.Run(1);
  EXPECT_EQ(Hand(rig).TextOf("PanelInformation/Message"),
            "Has empezado demasiadas búsquedas seguidas; espera unos segundos.");
  EXPECT_FALSE(PanelSearchMatch::Instance->GetObject().IsActive());
  EXPECT_TRUE(PanelSelectPlayMode::Instance->IsOpen());
}

TEST_F(Matchmaking, APartyPlaysOnlyTwoAgainstTwoAndOnlyItsOwnerSearches) {
  Runtime& mate = AtHome("mate");
  // Ids and names are read while their owner's phone is current; after the next launch the same
  // calls would give the other player's.
  const std::string mateId = Authentication::Current().PlayerId();
  const std::string mateName = Authentication::Current().PlayerName();
  Runtime& owner = AtHome("owner");
  const std::string ownerId = Authentication::Current().PlayerId();
  const std::string ownerName = Authentication::Current().PlayerName();
  // Holds the task by value, keeping it alive until it is done.
  const auto await = [&](Task<Relationship> task) { rig.RunUntil([&] { return task.Done(); }); };
  // Each player adds the other by name, so the friendship exists from both sides before the
  // invitation is sent.
  await(FriendsService::Current().AddFriendByName(mateName));
  On(mate);
  await(FriendsService::Current().AddFriendByName(ownerName));
  rig.Step(2);
  On(owner);
  FriendsMessages::Instance->SendInvitePartyToPlayerId(mateId);
  Hand(rig).Press("PanelInformation/Accept");
  On(mate);
  Hand(rig).Press("PanelInformationDecision/Accept");
  // For the invited player, Play leads to a notice to accept instead of a search.
  Hand(rig).Press("Play");
  Hand(rig).Press("PanelInformation/Accept");

  On(owner);
  rig.RunUntil([] { return FriendsParty::Instance->PartyOf2PlayerIsReady(); }, 3);
  EXPECT_TRUE(FriendsParty::Instance->PartyOwner);
  Hand hand(rig);
  hand.Press("PanelInformation/Accept");
  hand.Press("Play");
  // Each of these modes raises a notice that has to be accepted before the next press, and none
  // may create a ticket.
  for (const char* mode : {"Battle1vs1", "BattlePvpAll", "BattleRoyal"}) {
    hand.Press(mode);
    hand.Press("PanelInformation/Accept");
  }
  EXPECT_EQ(services.CallsTo(paths::kCreateMatchTicket), 0);
  hand.Press("Battle2vs2");
  // The partner searches along, without a ticket of his own.
  rig.RunUntil([&] { return On(mate), PanelSearchMatch::Instance->IsOpen(); }, 3);
  EXPECT_EQ(services.CallsTo(paths::kCreateMatchTicket), 1);
  EXPECT_EQ(PlayerDataFromLobby::Instance->battleModeSelected, BattleMode::Battle2vs2);
  On(owner);
  hand.Press("StopSearch");
  WaitForSearchToEnd(3);
  rig.RunUntil([&] { return On(mate), !PanelSearchMatch::Instance->GetObject().IsActive(); }, 3);

  // The partner's countdown ended with the search: when it would have run out, he stops nothing.
  const int messages = services.CallsTo(paths::kMessageFriend);
  // Longer than the countdown of about a minute, so a timer left running on the partner's phone
  // would fire within it.
  rig.Run(65);
  EXPECT_EQ(services.CallsTo(paths::kMessageFriend), messages);

  // A stop that comes while nothing is searched is forgotten by the next search, which goes on.
  On(mate);
  Task<> stop =
      FriendsService::Current().Message(ownerId, {static_cast<uint8_t>(MessageType::StopSearchMatchInParty), ""});
  rig.RunUntil([&] { return stop.Done(); });
  // Gives the owner's phone time to take in the stop before he searches again.
  rig.Step(3);
  On(owner);
  hand.Press("Play");
  hand.Press("Battle2vs2");
  rig.RunUntil([] { return PanelSearchMatch::Instance->IsOpen(); }, 3);
  rig.Run(5);
  EXPECT_TRUE(PanelSearchMatch::Instance->IsOpen());
  // The one deletion belongs to the search stopped by hand; a second would mean the late stop had
  // ended the new search.
  EXPECT_EQ(services.CallsTo(paths::kDeleteMatchTicket), 1);
}

TEST_F(Matchmaking, ACustomTicketMatchesAloneAndItsHostBringsHisTeamMates) {
  const auto onTeam = [](const char* team) { return LobbyData{{lobby_keys::kPlayerTeam, team}}; };
  Runtime& guestPhone = AtHome("guest");
  const std::string guest = Authentication::Current().PlayerId();
  Runtime& rivalPhone = AtHome("rival");
  const std::string rival = Authentication::Current().PlayerId();
  Runtime& hostPhone = AtHome("host");
  const std::string host = Authentication::Current().PlayerId();
  Task<Lobby> created = CreateLobby({.name = "Mesa", .playerData = onTeam("1")});
  rig.RunUntil([&] { return created.Done(); });
  // The rival joins team 0 and the guest team 1, which is the host's own team.
  for (auto [phone, team] : {std::pair{&rivalPhone, "0"}, std::pair{&guestPhone, "1"}}) {
    On(*phone);
    Task<Lobby> joined = JoinLobby({.id = created.Result().id, .playerData = onTeam(team)});
    rig.RunUntil([&] { return joined.Done(); });
  }
  On(hostPhone);
  LobbiesManager::Instance->refLobbyActual = created.Result();
  LobbiesManager::Instance->PlayerCreatedLobby = true;
  // Only the host queues, yet a launch follows. The numbers here are not the lobby teams: host and
  // guest differ although both are on team 1.
  FindMatch::Instance->StartQueueBattleCustom({{host, 0}, {rival, 1}, {guest, 1}});
  rig.RunUntil([&] { return !services.launches.empty(); });
  EXPECT_EQ(services.launches[0].hostPlayerId, host);
  ServerListens();
  rig.RunUntil([] { return PlayerDataFromLobby::Instance->port != 0; }, 3);
  // Team mates follow the lobby data: the rival is left out, and so is the host himself.
  EXPECT_THAT(PlayerDataFromLobby::Instance->ArrayPlayersIdInTeam(), ElementsAre(guest));
}

TEST_F(Matchmaking, TenQuickTapsOnTheSentrySetOffTheStars) {
  AtHome();
  Search();
  // Taps add up from one call to the next, so the order of the checks below matters.
  const auto tap = [&](int times) {
    while (times--) Hand(rig).Press("Character");
    return PanelSearchMatch::Instance->refParticleSystemStarts->IsAlive();
  };
  EXPECT_FALSE(tap(9));
  // The pause makes the count start over. Otherwise the second nine would bring it to 18, past the
  // ten needed.
  rig.Run(0.6f);
  EXPECT_FALSE(tap(9));
  EXPECT_TRUE(tap(1));
}

TEST_F(Matchmaking, ItsScreensFitInBothLanguages) {
  for (const int locale : {0, 1}) {
    // Each language gets a phone of its own, and its number ends the picture names, as in
    // `play_modes_0` and `search_0`.
    AtHome(fmt::format("phone{}", locale));
    AddGraphics();
    Localization::Current().SetLocale(locale);
    Hand hand(rig);
    hand.Press("Play");
    rig.Run(1);
    EXPECT_THAT(LayoutFaults(), IsEmpty());
    Screenshot(rig, fmt::format("play_modes_{}", locale));
    hand.Press("BattlePvpAll");
    rig.Run(1);
    EXPECT_THAT(LayoutFaults(), IsEmpty());
    Screenshot(rig, fmt::format("search_{}", locale));
  }
}

}  // namespace
}  // namespace varnokast
