/*
 * Assembles complete battles for tests out of several runtimes that one rig steps together. The
 * constructor fills in the options, then either signs in the phones and launches a dedicated
 * server with their roster, or lets a single phone act as server with a campaign stage made in
 * memory. Joining seats the phones one at a time, after which RunToStart steps until the peers
 * have begun. Seat numbers tie the parts together: the empires, teams, logins and roster are all
 * indexed by them. Since singletons are read from the current runtime, the code selects a peer
 * before it touches one.
 */
#include "support/battle.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/battle_setup/play_modes/play_modes.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/campaign/data/so_campaing.h"
#include "game/modes/outcome/end_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "platform/net/network_object.h"
#include "platform/net/transport_multiplexer.h"
#include "platform/online/client/authentication.h"
#include "support/pictures.h"
#include "support/simulated_network.h"
#include "support/test_services.h"

namespace varnokast {

void HostBattleMap(Rig& rig) {
  auto& transports = Add<TransportMultiplexer>();
  transports.StartServer(TransportKind::InProcess, "127.0.0.1", 7770);
  // The client connects to the server just started in the same runtime, and the five steps let
  // that connection settle before the map is spawned.
  transports.StartClient("127.0.0.1", 7770);
  rig.Step(5);
  Instantiate(Ref<NetworkObject>(Content::Current().Load<NetworkObject>("world/battle_map"))).Spawn();
}

void PreparePhone(BattleMode mode, size_t index, std::optional<uint8_t> empire) {
  // These objects come first because the lines below dereference the lobby data's instance.
  for (const char* kept : {"shell/persistent", "world/catalogues", "empires/registry"}) {
    Instantiate(Content::Current().Load<SceneObject>(kept));
  }
  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  lobby.battleModeSelected = mode;
  lobby.playerNickName = fmt::format("Player{}#1234", index);
  // Without an empire the selection stays untouched, as for a spectator beyond the last seat.
  if (empire) PlayerDataFromLobby::SetSoEmpireIdSelectedToBattle(*empire);
}

namespace {

// The lookup result is dereferenced unchecked, so the mode's enumerator name must have a play mode
// registered.
const PlayMode& PlayModeOf(BattleMode mode) { return *FindPlayMode(EnumName(mode)); }

BattleOptions Completed(BattleOptions options) {
  if (options.empires.empty()) {
    // The painter takes one player; other modes take their own number, or two where they state
    // none.
    const int players =
        options.mode == BattleMode::BattleModePainterMap ? 1 : PlayModeOf(options.mode).players.value_or(2);
    for (int seat = 0; seat < players; ++seat) options.empires.push_back(seat % 2);
  }
  // Starts after the teams already given, so a partial list is kept and only its tail is filled.
  // Two against two yields 0, 0, 1, 1 through integer division; elsewhere each seat gets its own
  // number as team.
  for (size_t seat = options.teams.size(); seat < options.empires.size(); ++seat) {
    options.teams.push_back(options.mode == BattleMode::Battle2vs2 ? seat / 2 : seat);
  }
  return options;
}

}  // namespace

// Lets the hosting service treat a runtime as a process, which has ended once it has an exit code.
// It holds only a reference, so the runtime must outlive it.
class TestBattle::ServerProcess : public BattleProcess {
 public:
  explicit ServerProcess(const Runtime& server) : server(server) {}
  bool HasEnded() override { return server.ExitCode().has_value(); }

 private:
  const Runtime& server;
};

// The base is initialised before the members, so the content is read from the argument before the
// options are moved out of it.
TestBattle::TestBattle(BattleOptions given)
    : Rig(given.content ? given.content : ShippedContent()), options(Completed(std::move(given))) {
  if (PlayModeOf(options.mode).online) {
    // The phones sign in before the launch, because the roster is made from their logins.
    for (size_t seat = 0; seat < options.empires.size(); ++seat) AddPhone(options.mode);
    LaunchServer();
  } else {
    // The hosting phone fills both roles, so the server pointer and the first phone are the same
    // runtime.
    server = phones[AddPhone(options.mode)];
    PrepareStage();
  }
  if (options.start) {
    for (size_t index = 0; index < phones.size(); ++index) Join(index);
    RunToStart();
  }
  Phone(0);
}

const PlayerObjects& TestBattle::Player(uint8_t seat) {
  return DictionaryConnectionPlayers::Instance->PlayerInSeat(seat);
}

size_t TestBattle::AddSpectator() { return AddPhone(BattleMode::BattleModeSpectator); }

void TestBattle::Enter(size_t index) {
  // The scope makes the phone current only for this function, so the caller's runtime is back
  // afterwards.
  const Runtime::Scope scope(*phones.at(index));
  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  lobby.ipToConnectClient = Shared<TestServices>()->configuration.matchmaking.address;
  // The port is known once LaunchServer has stored the launch.
  lobby.port = launch.port;
  // Asks for the phone's own mode, not the battle's, so a spectator of a custom battle gets no
  // lobby.
  if (lobby.battleModeSelected == BattleMode::BattleCustom) PrepareLobby(index);
  Scenes().LoadNow(ScenesLoader::SceneBattlePreparationLoad);
}

void TestBattle::Join(size_t index) {
  Enter(index);
  const Runtime::Scope scope(*server);
  RunUntil([&] {
    // The dictionary may not exist yet while the battle loads, hence the check before it is used.
    return DictionaryConnectionPlayers::Instance &&
           DictionaryConnectionPlayers::Instance->GetIfPlayerIdIsConnected(Login(index));
  });
}

void TestBattle::RunToStart() {
  // Most of the way is a count-down, which needs no fine steps.
  const float usual = std::exchange(frameSeconds, PlayModeOf(options.mode).online ? 0.1f : frameSeconds);
  // A null peer is a phone that has quit. A peer without a WaitingStartGame also counts as
  // started, so phones that never entered hold nobody up; for that reason, join the players first.
  const auto started = [](Runtime* peer) {
    if (!peer) return true;
    const Runtime::Scope scope(*peer);
    return !WaitingStartGame::Instance || WaitingStartGame::BattleHasStarted();
  };
  RunUntil([&] { return started(server) && std::ranges::all_of(phones, started); });
  // The usual step is restored before the last two frames, so the test goes on at its normal pace.
  frameSeconds = usual;
  Step(2);
}

void TestBattle::Quit(size_t index) {
  Server();
  // The slot is emptied but not removed, so the other phones keep their indices. Phones() still
  // counts it, and Phone() must not be called with that index again.
  Stop(*std::exchange(phones.at(index), nullptr));
}

// The mode given here only shapes the phone's lobby data. Signing in depends on the battle's own
// mode, so a spectator of an online battle signs in like a player.
size_t TestBattle::AddPhone(BattleMode mode) {
  const size_t index = phones.size();
  Runtime& phone = *phones.emplace_back(&Start(fmt::format("phone{}", index)));
  if (options.graphics && index == 0) AddGraphics(options.screenSize);
  PreparePhone(mode, index, index < options.empires.size() ? std::optional(options.empires[index]) : std::nullopt);

  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  if (PlayModeOf(options.mode).online) {
    Shared<TestServices>().Attach(phone);
    Shared<SimulatedNetwork>().Attach(phone);
    const Task<> signIn = Authentication::Current().SignInAnonymously(true);
    // The sign-in finishes only as frames are stepped, and the player id is read after that.
    RunUntil([&] { return signIn.Done(); });
    lobby.SetPlayerIdLogin(Authentication::Current().PlayerId());
    GameIsOnline::Instance->SetOnlineMode();
  }
  // Logins are added in step with the phones, which keeps Login(index) matched to Phone(index).
  logins.push_back(lobby.PlayerIdLogin());
  return index;
}

void TestBattle::PrepareStage() {
  const DictionarySOEmpiresLobby& empires = *DictionarySOEmpiresLobby::Instance;
  SOCampaingStage& stage = MakeAsset<SOCampaingStage>();
  stage.soNatureMapData = Content::Current().Load<SONatureMapData>(options.map);
  stage.sceneNameCampaingStage = options.stageScene;
  stage.arrayDifficultTiersConfiguration.emplace_back();
  stage.arrayRewardTiersConfiguration.emplace_back();
  // Names for the computer players are added in a loop of their own, because the ally lists below
  // may refer to a later seat. Seat 0 is already there from AddPhone, so "Computer1" lands at
  // index 1.
  for (size_t seat = 1; seat < options.empires.size(); ++seat) logins.push_back(fmt::format("Computer{}", seat));
  for (size_t seat = 1; seat < options.empires.size(); ++seat) {
    WrapperBotCampaignStage bot{.soEmpireBot = empires[options.empires[seat]],
                                .playerBotIdLogin = Login(seat),
                                .playerBotIdCount = static_cast<PlayerIdCountOwnerAction>(seat),
                                .localPlayerIsAlly = options.teams[seat] == options.teams[0]};
    // Seat 0 is left out, as localPlayerIsAlly already covers it. With teams 0, 1, 1 the two
    // computer players list each other, and neither is the local player's ally.
    for (size_t other = 1; other < options.empires.size(); ++other) {
      if (other != seat && options.teams[other] == options.teams[seat])
        bot.arrayPlayerIdLoginAllies.push_back(Login(other));
    }
    stage.arrayWrapperBotCampaignStage.push_back(bot);
  }
  SOCampaing& campaign = MakeAsset<SOCampaing>();
  campaign.soPlayerEmpireToPlayCampaign = empires[options.empires[0]];

  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  lobby.soCampaingSelectedByPlayer = campaign;
  lobby.soCampaingStageSelected = stage;
  lobby.soNatureMapDataToEdit = stage.soNatureMapData;
}

// Each phone builds the same lobby by itself from the options; only the creator flag and the team
// mates differ. Phone 0 is the creator, in line with the hostId.
void TestBattle::PrepareLobby(size_t index) {
  LobbiesManager& lobbies = *LobbiesManager::Instance;
  lobbies.PlayerCreatedLobby = index == 0;
  Lobby lobby{.id = "lobby", .hostId = Login(0), .maxPlayers = 4};
  for (size_t seat = 0; seat < options.empires.size(); ++seat) {
    lobby.players.push_back({Login(seat), {{lobby_keys::kPlayerTeam, std::to_string(options.teams[seat])}}});
  }
  // Stored before the player count below, which is asked of the actual lobby.
  lobbies.refLobbyActual = lobby;

  PlayerDataFromLobby& player = *PlayerDataFromLobby::Instance;
  player.AddPlayerIdLoginToTeam(LobbyTeamMates(lobby, Login(index)));
  player.QuantityPlayersInBattleModeCustom = lobbies.QuantityPlayersInActualLobby();
  // Where the map is not for this many players, the host's phone draws another.
  player.IdSoNatureMapSelectedToCustom = Content::Current().Load<SONatureMapData>(options.map).id;
}

void TestBattle::LaunchServer() {
  TestServices& services = Shared<TestServices>();
  // Runs when the service launches a battle. It keeps the launch for Enter and the runtime for
  // Server(), and attaches the services and network before the dedicated server starts.
  services.onLaunch = [&](const BattleLaunch& launched) -> std::unique_ptr<BattleProcess> {
    launch = launched;
    server = &Start("server");
    services.Attach(*server);
    Shared<SimulatedNetwork>().Attach(*server);
    server->Install<DedicatedServer>(launch).Start();
    return std::make_unique<ServerProcess>(*server);
  };
  // At this point the phones are exactly the players, since spectators can only be added after
  // construction.
  std::vector<RosterEntry> roster;
  for (size_t seat = 0; seat < phones.size(); ++seat)
    roster.push_back({Login(seat), options.empires[seat], options.teams[seat]});
  // Only a custom battle names a host, the login of seat 0; other modes pass an empty one.
  const std::string id = services->battleServers.Launch(fmt::format("Queue{}", EnumName(options.mode)), roster,
                                                        options.mode == BattleMode::BattleCustom ? Login(0) : "");
  if (!services->battleServers.Find(id)) throw std::runtime_error("the battle's server did not start");
  // Waits until the server listens, so that phones do not try to join too early.
  RunUntil([&] { return services->battleServers.Find(id)->listening; });
}

// Each phone yields one string, empty when no panel is open and with several letters, such as
// "WO", when more than one is. The phones must have the battle's panels loaded, and the last phone
// is left as the current runtime.
std::vector<std::string> EndPanels(TestBattle& battle) {
  std::vector<std::string> shown(battle.Phones());
  for (size_t index = 0; index < shown.size(); ++index) {
    battle.Phone(index);
    if (PanelBattleWinnerOnline::Instance->IsOpen()) shown[index] += "W";
    if (PanelBattleLoserOnline::Instance->IsOpen()) shown[index] += "L";
    if (PanelBattleEnds::Instance->IsOpen()) shown[index] += "O";
    if (PanelDisconnectedFromServer::Instance->IsOpen()) shown[index] += "D";
  }
  return shown;
}

}  // namespace varnokast
