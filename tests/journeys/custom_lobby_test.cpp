// Three friends meet at a table of the tavern, one invited from the friends list and one by its password, choose
// teams and a map, and play the battle whose server their host's search hands them, watched by a fourth from the
// tables; then all three are back at their table and can start again. Phones of the rig reach the real services and
// the battle server that those launch, over the network, as games do.

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/core/panels/message_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/lobbies/lobbies_containers_manager.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/lobbies/panel_configure_lobby_custom.h"
#include "game/social/lobbies/panel_lobby_custom.h"
#include "game/world/map/dictionary_so_nature_map_data.h"
#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/friends_service.h"
#include "platform/online/hosting/battle_launch.h"
#include "platform/online/hosting/services_folder.h"
#include "platform/ui/ui_rect.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/services_process.h"
#include "support/tavern.h"

namespace varnokast {
namespace {

struct LobbyPhone {
  Runtime* runtime = nullptr;
  std::string id;
  std::string name;
};

class CustomLobby : public testing::Test {
 protected:
  CustomLobby() : services(folder.Path()), files(folder.Path()) {
    // The battle server keeps real time, so the phones do too.
    const auto started = std::chrono::steady_clock::now();
    rig.onFrame.Add(
        [started, this](float) { std::this_thread::sleep_until(started + std::chrono::duration<double>(rig.Now())); });
  }

  std::string Log() const { return ReadFile(files.File("services.log")).value_or(""); }

  LobbyPhone Launch(const std::string& profile) {
    LobbyPhone phone{&LaunchGameOnline(rig, services.Url(), profile)};
    WaitForHome(rig);
    phone.id = Authentication::Current().PlayerId();
    phone.name = Authentication::Current().PlayerName();
    return phone;
  }

  static bool Busy() { return TavernBusy(); }

  void OpenRoom(const LobbyPhone& phone) {
    On(*phone.runtime);
    OpenTavern(rig);
  }

  void WalkTo(const std::string& lobbyId) { WalkToTable(rig, lobbyId); }

  std::vector<std::string> Seated(const LobbyPhone& phone) {
    On(*phone.runtime);
    return SeatedAtOwnTable();
  }

  void ChooseTeam(const LobbyPhone& phone, int team) {
    On(*phone.runtime);
    varnokast::ChooseTeam(rig, team);
  }

  /// By touch, guests first and the host last, once each sees the others ready.
  void AllReady(const std::vector<const LobbyPhone*>& guests, const LobbyPhone& host) {
    const auto seenReady = [&](const LobbyPhone& phone) {
      return std::ranges::all_of(guests,
                                 [&](const LobbyPhone* other) {
                                   On(*other->runtime);
                                   return LobbiesManager::Instance->GetPlayerData(phone.id).ready;
                                 }) &&
             (On(*host.runtime), LobbiesManager::Instance->GetPlayerData(phone.id).ready);
    };
    for (const LobbyPhone* guest : guests) {
      On(*guest->runtime);
      Hand(rig).Press("Inside/Ready");
      rig.RunUntil([&] { return seenReady(*guest); }, 10);
    }
    On(*host.runtime);
    rig.Run(1.1f);
    Hand(rig).Press("Inside/Ready");
  }

  std::vector<BattleLaunch> Launches() const {
    std::vector<BattleLaunch> launches;
    for (const auto& entry : std::filesystem::directory_iterator(files.File("battle-start-files"))) {
      if (const auto launch = FromJson<BattleLaunch>(ReadFile(entry.path().string()).value_or(""))) {
        launches.push_back(*launch);
      }
    }
    return launches;
  }

  const TemporaryFolder folder;
  ServicesProcess services;
  const ServicesFolder files;
  Rig rig;
};

TEST_F(CustomLobby, ThreeFriendsPlayTheirTablesBattleWatchedByAFourthAndComeBackToItsTable) {
  const LobbyPhone ana = Launch("ana");
  const LobbyPhone ben = Launch("ben");
  const LobbyPhone cleo = Launch("cleo");
  const LobbyPhone dario = Launch("dario");
  for (const auto& [one, other] : {std::pair{&ana, &ben}, std::pair{&ben, &ana}}) {
    On(*one->runtime);
    Task<Relationship> asked = FriendsService::Current().AddFriendByName(other->name);
    rig.RunUntil([&] { return asked.Done(); });
  }
  rig.RunUntil([&] {
    On(*ana.runtime);
    const std::vector<Member> friends = FriendsList::Instance->GetAllFriends();
    return friends.size() == 1 && friends[0].presence.availability == Availability::Online;
  });

  // Ana opens a protected table and invites Ben from her list of friends; he accepts from his home screen.
  OpenRoom(ana);
  CreateTable(rig, "Mesa de Ana", "tres");
  const std::string lobbyId = LobbiesManager::Instance->ActualLobbyId();
  Hand(rig).Press("Inside/Invite");
  rig.RunUntil([] { return !Shown<ListItemFriendToInviteToLobby>().empty(); }, 5);
  Hand(rig).Tap(*Shown<ListItemFriendToInviteToLobby>()[0]->GetObject().Find("Invite")->GetComponent<UiRect>());
  Hand(rig).Press("InviteFriends/Close");
  On(*ben.runtime);
  rig.RunUntil([] { return PanelInformationDecision::Instance->IsOpen(); }, 10);
  Hand(rig).Press("PanelInformationDecision/Accept");
  rig.RunUntil([&] { return LobbiesManager::Instance->ActualLobbyId() == lobbyId && !Busy(); }, 15);

  // Cleo finds the table herself and knows its password.
  OpenRoom(cleo);
  WalkTo(lobbyId);
  Hand(rig).Press("Outside/JoinLobby");
  Hand(rig).Press("PanelJoinLobbyWithPassword/Password");
  Hand(rig).Type("tres");
  Hand(rig).Press("PanelJoinLobbyWithPassword/Buttons/Enter");
  rig.RunUntil([&] { return LobbiesManager::Instance->ActualLobbyId() == lobbyId && !Busy(); }, 15);
  for (const LobbyPhone* phone : {&ana, &ben, &cleo}) {
    rig.RunUntil([&] { return Seated(*phone).size() == 3; }, 15);
  }

  // Ana and Ben against Cleo, on a map for three that Ana chooses.
  ChooseTeam(ana, 0);
  ChooseTeam(ben, 0);
  ChooseTeam(cleo, 2);
  On(*ana.runtime);
  Hand(rig).Press("Inside/Configure");
  rig.RunUntil([] { return PanelConfigureLobbyCustom::Instance->IsOpen(); });
  Hand(rig).Press("Map/Choose");
  rig.RunUntil([] { return PanelSelectMapLobbyCustom::Instance->IsOpen(); });
  const Ref<SceneObject> forThree = FindByName("Lists/For3/List/Window/Entries");
  rig.RunUntil([&] { return !forThree->Children().empty(); });
  Hand(rig).Tap(*forThree->Child(0).GetComponent<UiRect>());
  rig.RunUntil([] { return !PanelSelectMapLobbyCustom::Instance->GetObject().IsActive(); }, 3);
  const uint16_t map = PlayerDataFromLobby::Instance->IdSoNatureMapSelectedToCustom;
  EXPECT_EQ(map, DictionarySoNatureMapData::Instance->arraySoNatureMapFor3Players.at(0)->id);
  EXPECT_EQ(Hand(rig).TextOf("PanelConfigureLobbyCustom/Map/Name"),
            DictionarySoNatureMapData::Instance->GetSoNatureMapFromId(map)->mapName);
  Hand(rig).Press("PanelConfigureLobbyCustom/Close");

  AllReady({&ben, &cleo}, ana);
  const std::vector<LobbyPhone> players = {ana, ben, cleo};
  rig.RunUntil(
      [&] {
        return std::ranges::all_of(
            players, [](const LobbyPhone& phone) { return On(*phone.runtime), WaitingStartGame::BattleHasStarted(); });
      },
      120);
  std::vector<BattleLaunch> launches = Launches();
  ASSERT_EQ(launches.size(), 1u) << Log();
  const BattleLaunch& launch = launches[0];
  EXPECT_EQ(launch.hostPlayerId, ana.id);
  ASSERT_EQ(launch.roster.size(), 3u);
  // Each brings his team mates to the battle, which seats them so.
  On(*ana.runtime);
  const DictionaryConnectionPlayers& seated = *DictionaryConnectionPlayers::Instance;
  ASSERT_TRUE(seated[ana.id] && seated[ben.id] && seated[cleo.id]);
  EXPECT_EQ(seated[ana.id]->PlayerTeamId, seated[ben.id]->PlayerTeamId);
  EXPECT_NE(seated[ana.id]->PlayerTeamId, seated[cleo.id]->PlayerTeamId);
  EXPECT_EQ(WaitingStartGame::Instance->IdSoNatureMapSelected, map);

  // Dario, who sits at no table, watches it from the tavern.
  OpenRoom(dario);
  WalkTo(lobbyId);
  Hand(rig).Press("Outside/Spectate");
  rig.RunUntil([] { return WaitingStartGame::BattleHasStarted(); }, 60);
  EXPECT_EQ(PlayerDataFromLobby::Instance->battleModeSelected, BattleMode::BattleModeSpectator);
  rig.Stop(*dario.runtime);

  // Cleo gives up; all three are back at their table, not ready, and can start again.
  On(*cleo.runtime);
  Hand(rig).Press("Surrender");
  Hand(rig).Press("PanelConfirmation/Accept");
  for (const LobbyPhone& phone : players) {
    On(*phone.runtime);
    Hand(rig).Press(phone.runtime == cleo.runtime ? "PanelBattleLoserOnline/Leave" : "PanelBattleWinnerOnline/Leave");
  }
  for (const LobbyPhone& phone : players) {
    rig.RunUntil(
        [&] {
          On(*phone.runtime);
          return LobbiesManager::Instance->SceneLobbyIsLoaded && PanelLobbyCustom::Instance->IsOpen() &&
                 LobbiesManager::Instance->ActualLobbyId() == lobbyId && Seated(phone).size() == 3;
        },
        60);
    EXPECT_FALSE(LobbiesManager::Instance->LocalPlayerReadyStatus);
  }
  rig.RunUntil([&] { return On(*ana.runtime), LobbiesManager::Instance->LobbiesInitialized; }, 15);
  rig.RunUntil(
      [&] {
        return On(*cleo.runtime),
               LobbiesManager::Instance->ActualServerData().serverFound == WrapperBattleModeCustomServerData::kIdle;
      },
      15);
  rig.Run(2);
  AllReady({&ben, &cleo}, ana);
  // The second battle is another server's, and the three are in it again.
  for (const LobbyPhone& phone : players) {
    rig.RunUntil([&] { return On(*phone.runtime), WaitingStartGame::BattleHasStarted(); }, 120);
  }
  const std::string log = Log();
  size_t battles = 0;
  for (size_t at = log.find("of QueueBattleCustom launched"); at != std::string::npos;
       at = log.find("of QueueBattleCustom launched", at + 1)) {
    ++battles;
  }
  EXPECT_EQ(battles, 2u) << log;
  for (const LobbyPhone& phone : players) rig.Stop(*phone.runtime);
  EXPECT_THAT(Log(), testing::Not(testing::HasSubstr(" error "))) << Log();
}

}  // namespace
}  // namespace varnokast
