/*
 * Plays the tavern's custom lobbies with several games at once, a runtime for each player, over
 * one shared set of test services. The usual path is Home, OpenRoom, CreateTable for the host and
 * Sit for the guests, then teams, ready flags and the search for a server. Instance and Hand act
 * on the runtime selected last, and many helpers select one, so the order of calls decides whose
 * screen is touched or read. Changes travel between games as the rig's time runs, hence the waits.
 * No battle server runs: the tests post its report to the services themselves.
 */
#include "platform/online/client/lobbies.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/core/panels/message_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/transition_animation_ui.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/lobbies/lobbies_containers_manager.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/lobbies/panel_configure_lobby_custom.h"
#include "game/social/lobbies/panel_lobby_custom.h"
#include "game/social/matchmaking/panel_select_play_mode.h"
#include "game/world/map/dictionary_so_nature_map_data.h"
#include "platform/localization/localization.h"
#include "platform/localization/localized_text.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/friends_service.h"
#include "platform/online/protocol/paths.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/expect_log.h"
#include "support/friends.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"
#include "support/tavern.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Players at home who meet at the tables of the tavern.
class Lobbies : public testing::Test {
 protected:
  using Player = HomePlayer;

  Player Home(const std::string& profile) { return AtHome(rig, profile); }

  // Leaves the player's runtime selected, which CreateTable and WalkTo count on: they take no
  // player and act in whichever game is current.
  void OpenRoom(const Player& player) {
    On(*player.runtime);
    OpenTavern(rig);
  }

  static bool Busy() { return TavernBusy(); }

  void CreateTable(const std::string& name, const std::string& password = "") {
    // The qualified name is needed, as the member of the same name hides the free function.
    varnokast::CreateTable(rig, name, password);
  }

  void WalkTo(const std::string& lobbyId) { WalkToTable(rig, lobbyId); }

  /// By touch: the guest walks to the host's table and sits at it.
  void Sit(const Player& guest, const Player& host) {
    // The id is read first because LobbyIdOf selects the host's runtime, while the walk and the
    // press below must happen in the guest's.
    const std::string lobbyId = LobbyIdOf(host);
    OpenRoom(guest);
    WalkTo(lobbyId);
    Hand(rig).Press("Outside/JoinLobby");
    rig.RunUntil([&] { return LobbiesManager::Instance->ActualLobbyId() == lobbyId && !Busy(); });
    // Joining is known to the guest's game before the host's shows it, so both lists are compared.
    // The size rules out two lists that agree because nobody has sat down yet. The guest is asked
    // last, so his runtime is the one selected when Sit returns.
    rig.RunUntil([&] { return Seated(host) == Seated(guest) && Seated(guest).size() >= 2; }, 5);
  }

  // Returns a copy of the ids as this player's own game shows them, so lists from two games can be
  // compared although the runtime changes in between.
  std::vector<std::string> Seated(const Player& player) {
    On(*player.runtime);
    return SeatedAtOwnTable();
  }

  void ChooseTeam(const Player& player, int team) {
    On(*player.runtime);
    varnokast::ChooseTeam(rig, team);
  }

  /// Whether every phone sees that player's ready flag so.
  bool SeenReady(const Player& player, bool ready, std::initializer_list<const Player*> by) {
    // The search stops at the first phone that disagrees, so the runtime left selected depends on
    // the answer. When it is true, that is the last one in the list, and some tests go on touching
    // that player's screen.
    return std::ranges::all_of(by, [&](const Player* other) {
      On(*other->runtime);
      return LobbiesManager::Instance->GetPlayerData(player.id).ready == ready;
    });
  }

  static uint8_t ServerFound() { return LobbiesManager::Instance->ActualServerData().serverFound; }

  // Sets the one interceptor the services have, so a second call replaces the first. Requests to
  // other paths get no answer here and are handled as usual. The lambda copies the view and not
  // its characters, so the path must outlive it, as the constants in paths do.
  void Answer(std::string_view path, HttpResponse answer) {
    services.intercept = [=](const ServiceRequest& request) {
      return request.path == path ? std::optional(answer) : std::nullopt;
    };
  }

  /// By touch: the player in a lobby opens his list of friends and invites that one.
  void Invite(const Player& from, const Player& to) {
    // Only a friend who is online when the list opens can be invited.
    rig.RunUntil(
        [&] {
          On(*from.runtime);
          return std::ranges::any_of(FriendsList::Instance->GetAllFriends(), [&](const Member& member) {
            return member.id == to.id && member.presence.availability == Availability::Online;
          });
        },
        10);
    Hand(rig).Press("Inside/Invite");
    // Filled by the wait below, which looks through the rows again each time, as the list may not
    // be there in the first frames after the press.
    Ref<ListItemFriendToInviteToLobby> row;
    rig.RunUntil(
        [&] {
          for (const Ref<ListItemFriendToInviteToLobby>& shown : Shown<ListItemFriendToInviteToLobby>()) {
            if (shown->textFriendName->Text() == to.name) row = shown;
          }
          return static_cast<bool>(row);
        },
        5);
    // The button is looked up inside the row that was found, so it is this friend's and not
    // another's.
    Hand(rig).Tap(*row->GetObject().Find("Invite")->GetComponent<UiRect>());
    Hand(rig).Press("InviteFriends/Close");
  }

  /// The host opens a table, the guest sits at it in the other team, and both ready until the host searches.
  void SearchTogether(const Player& host, const Player& guest) {
    OpenRoom(host);
    CreateTable("Mesa de Ana");
    Sit(guest, host);
    // The teams must differ or the host's Ready is refused for want of an enemy. Choosing the
    // guest's team last also leaves his runtime selected, so the first press of Ready below is
    // his.
    ChooseTeam(host, 0);
    ChooseTeam(guest, 1);
    Hand(rig).Press("Inside/Ready");
    // The host's game has to know that the guest is ready before the host presses, or it would
    // turn him down.
    rig.RunUntil([&] { return SeenReady(guest, true, {&host, &guest}); }, 5);
    On(*host.runtime);
    Hand(rig).Press("Inside/Ready");
    // The comma selects the guest's runtime and then reads his state, so the wait ends when the
    // search has reached the guest and not just the host who began it.
    rig.RunUntil([&] { return On(*guest.runtime), ServerFound() == WrapperBattleModeCustomServerData::kSearching; }, 5);
  }

  std::string LobbyIdOf(const Player& player) {
    On(*player.runtime);
    return LobbiesManager::Instance->ActualLobbyId();
  }

  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
};

TEST_F(Lobbies, AHostOpensAProtectedTableAndAGuestSitsAtItWithItsPassword) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  // The custom card takes the home view's place with the tavern's, and the way back brings the play modes back.
  OpenRoom(ana);
  EXPECT_FALSE(FindByName("HomeView")->IsActive());
  EXPECT_FALSE(PanelSelectPlayMode::Instance->GetObject().IsActive());
  Hand(rig).Press("PanelLobbyCustom/Back");
  rig.RunUntil([] { return PanelSelectPlayMode::Instance->IsOpen(); });
  EXPECT_TRUE(FindByName("HomeView")->IsActive());
  EXPECT_FALSE(FindByName("LobbyView")->IsActive());
  EXPECT_FALSE(PanelLobbyCustom::Instance->GetObject().IsActive());
  Hand(rig).Press("Custom");
  rig.RunUntil([] { return PanelLobbyCustom::Instance->IsOpen() && !Busy(); });
  CreateTable("Mesa de Ana", "abc");
  const std::string lobbyId = LobbyIdOf(ana);
  ASSERT_FALSE(lobbyId.empty());
  // The password is kept padded with zeros to eight characters, yet the guest below types just the
  // three letters.
  EXPECT_EQ(LobbiesManager::Instance->PasswordLobbyCreated, "abc00000");

  OpenRoom(ben);
  AddGraphics();
  WalkTo(lobbyId);
  Screenshot(rig, "lobby_room");
  Hand hand(rig);
  hand.Press("Outside/JoinLobby");
  rig.RunUntil([] { return PanelJoinLobbyWithPassword::Instance->IsOpen(); });
  hand.Press("PanelJoinLobbyWithPassword/Password");
  hand.Type("abd");
  {
    // The refusal is logged, and the wait for the message on the panel stays inside the block so
    // that the log comes while it is expected.
    const ExpectLog refused("JoinToLobby Exception IncorrectPassword");
    hand.Press("PanelJoinLobbyWithPassword/Buttons/Enter");
    rig.RunUntil([] { return PanelJoinLobbyWithPassword::Instance->textIncorrectPassword->IsActive(); });
  }
  EXPECT_FALSE(LobbiesManager::Instance->PlayerJoinedToLobby);
  hand.Press("PanelJoinLobbyWithPassword/Password");
  // The field keeps "abd" after the refusal, so taking off the last letter and typing "c" makes
  // "abc".
  hand.PressKey(Key::Backspace);
  hand.Type("c");
  hand.Press("PanelJoinLobbyWithPassword/Buttons/Enter");
  rig.RunUntil([] { return LobbiesManager::Instance->PlayerJoinedToLobby; });
  EXPECT_EQ(LobbiesManager::Instance->ActualLobbyId(), lobbyId);

  // Both see both at the one table.
  for (const Player* player : {&ana, &ben}) {
    // Each game is asked in its own runtime. The container may still be null while a game has not
    // yet given the lobby a table, so it is tested before the players are counted.
    rig.RunUntil(
        [&] {
          On(*player->runtime);
          const Ref<ContainerPlayersInLobby> table = LobbiesManager::Instance->ActualLobbyContainerLocalPlayer();
          return table && table->QuantityPlayerInLobby() == 2;
        },
        10);
  }
  On(*ben.runtime);
  rig.Run(2);
  Screenshot(rig, "lobby_guest");
}

TEST_F(Lobbies, AllReadyTheHostSearchesAndAFailedTicketOpensTheLobbyAgainUntilTheServerIsHandedOver) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  OpenRoom(ana);
  CreateTable("Mesa abierta");
  Sit(ben, ana);
  for (const Player* player : {&ana, &ben}) {
    On(*player->runtime);
    TransitionAnimationUI::Instance->timeAnimation = 600;  // no battle server is really there
  }
  // Both start in the same team on purpose, so that the host's second attempt fails for lack of an
  // enemy and not because of Ben's flag.
  ChooseTeam(ana, 0);
  ChooseTeam(ben, 0);

  // The host readies last, and only against an enemy team.
  On(*ana.runtime);
  Hand(rig).Press("Inside/Ready");
  EXPECT_EQ(Hand(rig).TextOf("PanelTextMessageToPlayer"), LocalizedText("lobbies.others_not_ready").Get());
  On(*ben.runtime);
  Hand(rig).Press("Inside/Ready");
  rig.RunUntil([&] { return SeenReady(ben, true, {&ana, &ben}); }, 5);
  On(*ana.runtime);
  rig.Run(1.1f);
  Hand(rig).Press("Inside/Ready");
  EXPECT_EQ(Hand(rig).TextOf("PanelTextMessageToPlayer"), LocalizedText("lobbies.no_enemy_teams").Get());
  // A refused press must leave the host's own flag down, or the lobby would count him as ready
  // without a search.
  EXPECT_FALSE(LobbiesManager::Instance->LocalPlayerReadyStatus);
  On(*ben.runtime);
  // A second press takes the ready flag back. Ben then changes to team 1 and readies again, and
  // the host's game must see each change before the host goes on.
  Hand(rig).Press("Inside/Ready");
  rig.RunUntil([&] { return SeenReady(ben, false, {&ana, &ben}); }, 5);
  rig.Run(1.1f);
  ChooseTeam(ben, 1);
  Hand(rig).Press("Inside/Ready");
  rig.RunUntil([&] { return SeenReady(ben, true, {&ana, &ben}); }, 5);

  // The first search fails: the lobby opens again and nobody is ready any more.
  Answer(paths::kMatchTicketStatus, {200, R"({"status": 3})"});
  On(*ana.runtime);
  rig.Run(1.1f);
  {
    const AllowLog failed("PoolMatchmakerTicket Failed");
    Hand(rig).Press("Inside/Ready");
    rig.RunUntil([&] { return On(*ben.runtime), ServerFound() == WrapperBattleModeCustomServerData::kSearching; }, 5);
    EXPECT_TRUE(FindByName("LobbyScreens/PanelLobbyCustom/Searching")->IsActive());
    EXPECT_TRUE(LobbiesManager::Instance->refLobbyActual->isLocked);
    // The wait above left Ben's runtime selected, so it is the guest who tries to take his ready
    // back during the search. He gets a message and his flag stays up.
    Hand(rig).Press("Inside/Ready");
    EXPECT_EQ(Hand(rig).TextOf("PanelTextMessageToPlayer"), LocalizedText("lobbies.battle_about_to_start").Get());
    EXPECT_TRUE(LobbiesManager::Instance->LocalPlayerReadyStatus);
    Answer(paths::kMatchTicketStatus, {200, R"({"status": 2})"});
    rig.RunUntil([&] { return On(*ben.runtime), ServerFound() == WrapperBattleModeCustomServerData::kIdle; }, 10);
  }
  EXPECT_FALSE(LobbiesManager::Instance->refLobbyActual->isLocked);
  // Both flags must fall in both games. One left standing would let the next search begin without
  // that player having agreed to it.
  rig.RunUntil([&] { return SeenReady(ben, false, {&ana, &ben}) && SeenReady(ana, false, {&ana, &ben}); }, 5);
  EXPECT_FALSE(FindByName("LobbyScreens/PanelLobbyCustom/Searching")->IsActive());
  EXPECT_EQ(PlayerDataFromLobby::Instance->port, 0);

  // The second finds a server, which the host hands over to his guest.
  services.intercept = nullptr;
  // Counted before the search, so that the wait below sees a new launch and not an earlier one.
  const size_t launched = services.launches.size();
  On(*ben.runtime);
  rig.Run(1.1f);
  Hand(rig).Press("Inside/Ready");
  rig.RunUntil([&] { return SeenReady(ben, true, {&ana, &ben}); }, 5);
  On(*ana.runtime);
  Hand(rig).Press("Inside/Ready");
  rig.RunUntil([&] { return services.launches.size() > launched; }, 10);
  EXPECT_EQ(services.launches.back().roster.size(), 2u);
  (*services).Handle(
      {HttpMethod::Post, paths::kBattleListening, services.launches.back().credential, R"({"address": "far.test"})"});
  // The report posted above carries the credential of the launch it belongs to. The port stays 0
  // until a server is handed to a game, so it serves as the signal here, and in later tests 0
  // means that the player stayed home.
  for (const Player* player : {&ana, &ben}) {
    rig.RunUntil([&] { return On(*player->runtime), PlayerDataFromLobby::Instance->port != 0; }, 10);
    EXPECT_EQ(PlayerDataFromLobby::Instance->ipToConnectClient, "far.test");
    EXPECT_EQ(PlayerDataFromLobby::Instance->battleModeSelected, BattleMode::BattleCustom);
    // The list leaves out the player himself, so with one player in each team it is empty.
    EXPECT_THAT(PlayerDataFromLobby::Instance->ArrayPlayersIdInTeam(), IsEmpty()) << "each is alone in his team";
    EXPECT_EQ(ServerFound(), WrapperBattleModeCustomServerData::kAllocated);
  }
}

TEST_F(Lobbies, AKickedGuestIsBackAmongTheTablesAndAHostWhoLeavesTakesHisTableAlong) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  const Player cleo = Home("cleo");
  OpenRoom(ana);
  CreateTable("Mesa de Ana");
  Sit(ben, ana);
  Sit(cleo, ana);

  // The host sends Ben away from his settings; he cannot send himself.
  On(*ana.runtime);
  Hand hand(rig);
  hand.Press("Inside/Configure");
  rig.RunUntil([] { return PanelConfigureLobbyCustom::Instance->IsOpen(); });
  EXPECT_EQ(hand.TextOf("Players/Row1/Name"), ben.name);
  hand.Press("Players/Row0/Joined/Kick");
  EXPECT_EQ(hand.TextOf("PanelTextMessageToPlayer"), LocalizedText("lobbies.cant_kick_host").Get());
  hand.Press("Players/Row1/Joined/Kick");
  EXPECT_EQ(hand.TextOf("Players/Row1/Name"), LocalizedText("lobbies.seat_free").Get()) << "at once";
  // Read in Ben's own game: the host's panel frees the row at once, but Ben is out when the change
  // has reached him.
  rig.RunUntil([&] { return On(*ben.runtime), !LobbiesManager::Instance->InLobby(); }, 5);
  EXPECT_FALSE(PanelInformation::Instance->IsOpen()) << "a kick says nothing";
  EXPECT_TRUE(FindByName("Outside/CreateLobby")->IsActive());
  // Walking among the tables is possible again, so he can pick another one without leaving the
  // room.
  EXPECT_TRUE(InteractionWithLobbyTables::Instance->IsEnabled());
  // Ana and Cleo must agree on the two who are left, which shows that the kick took away Ben
  // alone.
  rig.RunUntil([&] { return Seated(ana) == Seated(cleo) && Seated(cleo).size() == 2; }, 5);

  // The host closes his table: Cleo is told, and it is free again for all.
  On(*ana.runtime);
  hand.Press("PanelConfigureLobbyCustom/Close");
  // Kept before the host leaves, as his game no longer has a lobby afterwards and the last check
  // needs the id to look for the table.
  const std::string lobbyId = LobbyIdOf(ana);
  hand.Press("PanelLobbyCustom/Back");
  hand.Press("PanelInformationDecision/Accept");
  rig.RunUntil([] { return !LobbiesManager::Instance->InLobby() && !Busy(); }, 5);
  EXPECT_FALSE(PanelInformation::Instance->IsOpen()) << "the host is not told that he left";
  EXPECT_TRUE(LobbiesManager::Instance->PasswordLobbyCreated.empty());
  On(*cleo.runtime);
  rig.RunUntil([] { return PanelInformation::Instance->IsOpen(); }, 5);
  EXPECT_EQ(Hand(rig).TextOf("PanelInformation/Message"), "El dueño de la mesa se fue");
  EXPECT_FALSE(LobbiesManager::Instance->InLobby());
  EXPECT_FALSE(LobbiesContainersManager::Instance->TableOf(lobbyId));
}

TEST_F(Lobbies, ALobbyWhoseHostFallsSilentExpiresAndEndsForItsGuest) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  OpenRoom(ana);
  CreateTable("Mesa de Ana");
  Sit(ben, ana);
  rig.Stop(*ana.runtime);
  // The host's game is stopped without leaving the lobby, so nothing tells the services that he is
  // gone. Moving their clock one second past the expiry ends the lobby without running all that
  // time.
  services.SkipAhead((*services).configuration.lobbies.expirySeconds + 1);
  On(*ben.runtime);
  rig.RunUntil([] { return PanelInformation::Instance->IsOpen(); }, 10);
  EXPECT_EQ(Hand(rig).TextOf("PanelInformation/Message"), "El dueño de la mesa se fue");
  EXPECT_FALSE(LobbiesManager::Instance->InLobby());
}

/// A seat is held by its player's game: a game that is closed gives it up once the services count it offline, and
/// one that is started anew at once gives it up as it connects, since it starts outside every lobby. Either way the
/// host's table shows who is there, and the player sits again like anyone.
TEST_F(Lobbies, AGuestWhoseGameIsClosedOrStartedAnewGivesUpHisSeatAndSitsAgain) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  OpenRoom(ana);
  CreateTable("Mesa de Ana");
  Sit(ben, ana);
  const std::vector<std::string> anaAlone = {ana.id};
  const auto offline = static_cast<float>(services->configuration.push.offlineAfterSeconds);

  rig.Stop(*ben.runtime);
  rig.Run(offline / 2);
  EXPECT_EQ(Seated(ana).size(), 2u) << "a blip of his connection costs him nothing";
  // Half the delay has passed with the seat still held, so the seat must be given up within one
  // and a half delays of the closing.
  rig.RunUntil([&] { return Seated(ana) == anaAlone; }, offline);
  const Player back = Home("ben");
  // The same profile must come back as the same account. With another id, the guest who sits down
  // again would be a newcomer and the test would prove nothing about the old seat.
  ASSERT_EQ(back.id, ben.id);
  Sit(back, ana);

  const double closedAt = rig.UnixTime();
  rig.Stop(*back.runtime);
  const Player again = Home("ben");
  rig.RunUntil([&] { return Seated(ana) == anaAlone; }, 3);
  // Two ways of losing the seat are told apart by time: had it gone because he counted as offline,
  // at least the whole delay would have passed since his game was closed.
  EXPECT_LT(rig.UnixTime() - closedAt, offline) << "his seat went with his new game, before he could count as offline";
  On(*again.runtime);
  EXPECT_FALSE(LobbiesManager::Instance->InLobby());
  Sit(again, ana);
  EXPECT_EQ(Seated(ana), Seated(again));
}

TEST_F(Lobbies, ALobbyDeletedDuringItsSearchLeavesNobodyWaiting) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  SearchTogether(ana, ben);

  // SearchTogether ends with the guest's runtime selected, and it is the host who must leave here.
  On(*ana.runtime);
  Hand(rig).Press("PanelLobbyCustom/Back");
  Hand(rig).Press("PanelInformationDecision/Accept");
  rig.RunUntil([] { return !LobbiesManager::Instance->InLobby(); }, 5);
  On(*ben.runtime);
  rig.RunUntil([] { return !LobbiesManager::Instance->InLobby(); }, 5);
  // Read in Ben's game, which was showing the search when the lobby vanished and gets no result
  // that could end it.
  EXPECT_FALSE(LobbiesManager::Instance->SearchingServer);
  EXPECT_FALSE(FindByName("LobbyScreens/PanelLobbyCustom/Searching")->IsActive());
  // The server found meanwhile is handed to nobody, and the host stays home.
  (*services).Handle(
      {HttpMethod::Post, paths::kBattleListening, services.launches.back().credential, R"({"address": "far.test"})"});
  // Five seconds give a late hand-over the time to arrive, so that a port of 0 afterwards means
  // that none came.
  rig.Run(5);
  for (const Player* player : {&ana, &ben}) {
    On(*player->runtime);
    EXPECT_EQ(PlayerDataFromLobby::Instance->port, 0);
  }
}

/// The lobby service refuses the host's writes of the hand-over for a while: he neither goes alone to the server that
/// his guests never heard of nor takes the lobby for open again before it is.
TEST_F(Lobbies, AServerThatCannotBeHandedOverKeepsTheHostHomeAndTheLobbyIsReopenedOnlyOnceTheServiceTakesIt) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  // Taken before SearchTogether, since the launch may already happen while that helper is still
  // waiting for the guest to see the search.
  const size_t launched = services.launches.size();
  SearchTogether(ana, ben);
  rig.RunUntil([&] { return services.launches.size() > launched; }, 10);

  size_t refused = 0;
  // Only updates of a lobby are refused, so the ticket, the launch and the server's report go
  // through and the failure falls on the hand-over alone. The counter is held by reference and
  // belongs to this test, which removes the interceptor before it ends.
  services.intercept = [&refused](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (request.path != paths::kUpdateLobby) return std::nullopt;
    ++refused;
    return HttpResponse{.status = 500, .body = "down"};
  };
  {
    const ExpectLog publish("SetupServerAllocatedBattleModeCustom Exception");
    const ExpectLog clean("CleanServerAllocatedBattleModeCustom Exception");
    (*services).Handle(
        {HttpMethod::Post, paths::kBattleListening, services.launches.back().credential, R"({"address": "far.test"})"});
    // Three tries to publish the server, then the cleans, which go on.
    rig.RunUntil([&] { return refused >= 6; }, 20);
    // Six refusals are the three tries to publish and at least three cleans. The host has
    // therefore given up on the server, yet both players must still be in the lobby with no port.
    for (const Player* player : {&ana, &ben}) {
      On(*player->runtime);
      EXPECT_EQ(PlayerDataFromLobby::Instance->port, 0) << player->name;
      EXPECT_TRUE(LobbiesManager::Instance->InLobby()) << player->name;
    }
    // The loop ended on Ben, so this is the guest's view of the lobby: as no write got through, it
    // still shows the search.
    EXPECT_EQ(ServerFound(), WrapperBattleModeCustomServerData::kSearching)
        << "nothing was written, so still searching";
    EXPECT_TRUE(FindByName("LobbyScreens/PanelLobbyCustom/Searching")->IsActive());
    // From here on updates are taken again. The test asks for nothing itself: the host's next
    // clean has to reopen the lobby.
    services.intercept = nullptr;
    rig.RunUntil([&] { return On(*ben.runtime), ServerFound() == WrapperBattleModeCustomServerData::kIdle; }, 10);
  }
  EXPECT_FALSE(LobbiesManager::Instance->refLobbyActual->isLocked);
  rig.RunUntil([&] { return SeenReady(ben, false, {&ana, &ben}) && SeenReady(ana, false, {&ana, &ben}); }, 5);
  On(*ana.runtime);
  // The host is told of the failure in a panel, which is closed before he uses the buttons of the
  // table again.
  EXPECT_THAT(Hand(rig).TextOf("PanelInformation/Message"), testing::HasSubstr("CleanServerAllocatedBattleModeCustom"));
  Hand(rig).Press("PanelInformation/Accept");

  // Open again, the lobby searches anew once all are ready.
  On(*ben.runtime);
  rig.Run(1.1f);
  Hand(rig).Press("Inside/Ready");
  rig.RunUntil([&] { return SeenReady(ben, true, {&ana, &ben}); }, 5);
  On(*ana.runtime);
  rig.Run(1.6f);
  Hand(rig).Press("Inside/Ready");
  rig.RunUntil([&] { return On(*ben.runtime), ServerFound() == WrapperBattleModeCustomServerData::kSearching; }, 5);
}

/// A game that writes misshapen entries of its own spoils nothing of the room for the others.
TEST_F(Lobbies, MisshapenEntriesOfAnotherPlayerShowAsDefaults) {
  const Player ana = Home("ana");
  OpenRoom(ana);
  CreateTable("Mesa de Ana");
  const std::string lobbyId = LobbyIdOf(ana);
  const Player ben = Home("ben");
  // Team 7, the ready flag "yes", empire 9 and captain 200 are entries the game must not take as
  // they are. Ana's game reads them as team -1, not ready and empire 0.
  const LobbyData forged = {
      {lobby_keys::kPlayerNickname, "Ben"},
      {lobby_keys::kPlayerTeam, "7"},
      {lobby_keys::kPlayerReadyStatus, "yes"},
      {lobby_keys::kPlayerEmpireSelected,
       R"({"empireIdSelectedToBattle": 9, "wrapperEmpireCosmetics": {"indexUnitSelectedAsCaptain": 200}})"}};
  // Joins through the service and not by touch, as the game's own screens would never write such
  // entries. The table has no password, and an empty one is padded to eight zeros, so that is what
  // is sent.
  Task<Lobby> joined = JoinLobby({.id = lobbyId, .password = "00000000", .playerData = forged});
  rig.RunUntil([&] { return joined.Done(); });
  // Seated selects Ana's runtime, so all the checks below read what the forged entries look like
  // in her game and not in Ben's.
  rig.RunUntil([&] { return Seated(ana).size() == 2; }, 5);
  AddGraphics();
  rig.Run(1);
  const LobbyPlayerView view = LobbiesManager::Instance->GetPlayerData(ben.id);
  EXPECT_EQ(view.team, -1);
  EXPECT_FALSE(view.ready);
  const Ref<ContainerPlayersInLobby> table = LobbiesManager::Instance->ActualLobbyContainerLocalPlayer();
  for (const Ref<PlayerRepresentationInLobby>& seat : table->ArrayPlayerRepresentationInLobby()) {
    if (seat->PlayerId() != ben.id) continue;
    EXPECT_EQ(seat->GetObject().Children().size(), 2u) << "a figure of the first empire stands in";
    EXPECT_FALSE(seat->imagePlayerTeamInCanvas->GetObject().IsActive()) << "no flag for no team";
  }
  // Ben sat down second, so the last pair is his.
  EXPECT_EQ(LobbiesManager::Instance->GetArrayTupple_PlayerId_PlayerEmpireIdSelected().back().second, 0);
  Screenshot(rig);
}

TEST_F(Lobbies, AnInvitationAcceptedAtHomeOpensTheTavernAndOneAcceptedInAnotherLobbyLeavesItFirst) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  const Player cleo = Home("cleo");
  MakeFriends(rig, ana, ben);
  MakeFriends(rig, cleo, ben);
  OpenRoom(ana);
  CreateTable("Mesa de Ana", "secreto");
  const std::string anas = LobbyIdOf(ana);
  Invite(ana, ben);

  // Ben, on the home screen, accepts: the tavern opens and he sits at Ana's protected table.
  On(*ben.runtime);
  rig.RunUntil([] { return PanelInformationDecision::Instance->IsOpen(); }, 5);
  // Accepting is all Ben does: though the table has a password, he is not asked to type it.
  Hand(rig).Press("PanelInformationDecision/Accept");
  rig.RunUntil([&] { return LobbiesManager::Instance->ActualLobbyId() == anas; }, 10);
  rig.RunUntil([] { return PanelLobbyCustom::Instance->IsOpen(); });
  EXPECT_TRUE(FindByName("LobbyView")->IsActive());
  EXPECT_FALSE(FindByName("HomeView")->IsActive());
  rig.RunUntil([&] { return Seated(ana) == Seated(ben) && Seated(ben).size() == 2; }, 5);

  // Cleo hosts a table of her own and is invited to Ana's by Ben: accepting closes hers first.
  OpenRoom(cleo);
  CreateTable("Mesa de Cleo");
  const std::string hers = LobbyIdOf(cleo);
  // Ben is a guest at this table, so an invitation need not come from the host. The lobby Cleo is
  // led to is still Ana's.
  Invite(ben, cleo);
  On(*cleo.runtime);
  rig.RunUntil([] { return PanelInformationDecision::Instance->IsOpen(); }, 5);
  Hand(rig).Press("PanelInformationDecision/Accept");
  rig.RunUntil([&] { return LobbiesManager::Instance->ActualLobbyId() == anas; }, 10);
  EXPECT_TRUE(LobbiesManager::Instance->PlayerJoinedToLobby);
  // Both flags are checked because Cleo comes from a lobby she had created. Had the old flag
  // stayed, her game would take her for the host of Ana's table.
  EXPECT_FALSE(LobbiesManager::Instance->PlayerCreatedLobby);
  EXPECT_FALSE(LobbiesContainersManager::Instance->TableOf(hers)) << "her own table is gone";
  rig.RunUntil([&] { return Seated(ana).size() == 3 && Seated(ana) == Seated(cleo); }, 5);
}

TEST_F(Lobbies, WhereTablesRunShortThePlayersOwnLobbyStillHasOne) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  const Player cleo = Home("cleo");
  std::vector<std::string> others;
  for (const Player* host : {&ana, &ben}) {
    On(*host->runtime);
    // The two lobbies are made straight through the service, so these players need no tavern of
    // their own and Cleo's game simply finds the lobbies listed.
    Task<Lobby> created = CreateLobby({.name = "Mesa de " + host->name.substr(0, 4)});
    rig.RunUntil([&] { return created.Done(); });
    others.push_back(created.Result().id);
  }
  // Counts which of the two other lobbies have a table in the selected game, so it is meant to be
  // called with Cleo's runtime current.
  const auto shown = [&] {
    return std::ranges::count_if(
        others, [](const std::string& id) { return LobbiesContainersManager::Instance->TableOf(id).Get() != nullptr; });
  };
  // A room of two tables, which the two lobbies listed take.
  OpenRoom(cleo);
  // The room is cut to two tables and then filled again, as the lobbies already placed were spread
  // over more.
  LobbiesContainersManager::Instance->arrayPosibleTablesWithPlayers.resize(2);
  LobbiesManager::Instance->InitializeAllLobbiesAvailables();
  rig.RunUntil([&] { return !Busy() && shown() == 2; }, 5);
  CreateTable("Mesa de Cleo");
  EXPECT_TRUE(LobbiesManager::Instance->ActualLobbyContainerLocalPlayer()) << "her own lobby takes a table";
  EXPECT_EQ(Seated(cleo), std::vector<std::string>{cleo.id});
  // Two tables for three lobbies: Cleo's takes one, so one of the two others has to give way.
  EXPECT_EQ(shown(), 1);
  // The next refreshes keep hers and show one of the others, never more lobbies than tables.
  rig.Run(12);
  EXPECT_TRUE(LobbiesManager::Instance->ActualLobbyContainerLocalPlayer());
  EXPECT_EQ(shown(), 1);
}

TEST_F(Lobbies, TheTavernsPanelsFitInBothLanguages) {
  for (const int locale : {0, 1}) {
    // A new player for each language starts from a fresh home screen, and the locale is set before
    // the tavern opens so that its panels are built in that language.
    const Player host = Home(fmt::format("host{}", locale));
    AddGraphics();
    Localization::Current().SetLocale(locale);
    OpenRoom(host);
    Hand hand(rig);
    // A second passes before the look so that panels still moving are not measured halfway. The
    // name and the locale go into the picture's file name, so the two languages do not overwrite
    // each other.
    const auto look = [&](const std::string& name) {
      rig.Run(1);
      EXPECT_THAT(LayoutFaults(), IsEmpty()) << name;
      Screenshot(rig, fmt::format("lobby_{}_{}", name, locale));
    };
    look("room");
    hand.Press("Outside/CreateLobby");
    look("create");
    hand.Press("PanelCreateCustomLobby/Name");
    hand.Type("Mesa");
    hand.Press("PanelCreateCustomLobby/Buttons/Create");
    // The configure and invite buttons belong to a player at a table, so the new lobby must be
    // there and the tavern idle before they are used.
    rig.RunUntil([] { return LobbiesManager::Instance->PlayerCreatedLobby && !Busy(); });
    look("table");
    hand.Press("Inside/Configure");
    look("configure");
    hand.Press("Map/Choose");
    look("maps");
    hand.Press("PanelSelectMapLobbyCustom/Back");
    hand.Press("PanelConfigureLobbyCustom/Close");
    hand.Press("Inside/Invite");
    look("invite");
  }
}

TEST_F(Lobbies, APasswordIsPaddedAndTheHostsMapIsKeptOnlyWhereItIsForTheBattlesPlayers) {
  // Zeros are added up to a length of eight, and a longer password is left whole: "abc" gains
  // five, while the ten letters stay ten.
  EXPECT_EQ(FixPasswordLenght(""), "00000000");
  EXPECT_EQ(FixPasswordLenght("abc"), "abc00000");
  EXPECT_EQ(FixPasswordLenght("abcdefghij"), "abcdefghij");

  // A game is started just so that the dictionary of maps is loaded. Nothing here depends on the
  // player.
  Home("ana");
  const DictionarySoNatureMapData& maps = *DictionarySoNatureMapData::Instance;
  // Indexed by the number of players, with nothing at 0 and 1, so the lambda below may be called
  // for 2, 3 and 4 alone.
  const DictionarySoNatureMapData::Maps* lists[] = {nullptr, nullptr, &maps.arraySoNatureMapFor2Players,
                                                    &maps.arraySoNatureMapFor3Players,
                                                    &maps.arraySoNatureMapFor4Players};
  const auto listed = [&](uint8_t players, uint16_t id) {
    return std::ranges::any_of(*lists[players], [id](const Ref<SONatureMapData>& map) { return map->id == id; });
  };
  const uint16_t small = maps.arraySoNatureMapFor2Players.at(0)->id;
  const uint16_t large = maps.arraySoNatureMapFor4Players.at(0)->id;
  const uint16_t ground = maps.arraySoNatureMapTesting.at(0)->id;
  ASSERT_EQ(maps.GetSoNatureMapFromId(ground)->QuantityPlayers(), 4);
  EXPECT_EQ(MapForCustomBattle(small, 2), small);
  EXPECT_EQ(MapForCustomBattle(large, 4), large);
  // The testing map is made for four and is still kept for three, whereas a map from the list for
  // four gives way below when three players start.
  EXPECT_EQ(MapForCustomBattle(ground, 3), ground);
  // A map for more players than start the battle, or for fewer, gives way to one drawn for that many.
  for (const uint8_t players : {2, 3, 4}) {
    for (const uint16_t chosen : {small, large, kNoNatureMapId}) {
      // A map that does not fit is replaced by a draw, so one good result could be luck. Eight
      // tries make a draw from the wrong list likely to show.
      for (int draw = 0; draw < 8; ++draw) {
        const uint16_t map = MapForCustomBattle(chosen, players);
        EXPECT_TRUE(listed(players, map)) << chosen << " for " << int(players);
        EXPECT_GE(maps.GetSoNatureMapFromId(map)->QuantityPlayers(), players);
      }
    }
  }
  // No list exists for one player or for five, so the answer is 0 even though a map was chosen.
  EXPECT_EQ(MapForCustomBattle(small, 1), 0);
  EXPECT_EQ(MapForCustomBattle(small, 5), 0);
}

}  // namespace
}  // namespace varnokast
