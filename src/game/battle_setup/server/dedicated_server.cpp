/*
 * Turns the runtime into the server of one online battle. The constructor checks the
 * configuration, and Start loads the scenes, opens the port and then reports to the services.
 * Arriving players are checked against the battle's tickets, and StopServerRunning ends the
 * process.
 */
#include "game/battle_setup/server/dedicated_server.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/connection/setup_connection_transport.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/play_modes/play_modes.h"
#include "game/shell/scenes_loader.h"
#include "platform/net/network_server.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/matchmaking.h"

namespace varnokast {

// Members are initialised in the order of their declaration. The configuration and the tickets are
// read from launch, so launch has to be declared before them; battle has been moved from by then.
DedicatedServer::DedicatedServer(BattleLaunch battle, std::string address)
    : launch(std::move(battle)),
      address(std::move(address)),
      configuration(ReadAs<ServerJSONConfiguration>(launch.configuration)),
      tickets(launch) {
  const PlayMode* playMode = FindPlayMode(configuration.PlayMode);
  if (!playMode || !playMode->online) {
    throw DataError(fmt::format("'{}' is no play mode of a battle server", configuration.PlayMode));
  }
}

void DedicatedServer::Start() {
  constexpr int kFramesPerSecond = 30;
  Time::SetTargetFrameRate(kFramesPerSecond);
  Authentication::Current().UseBattleCredential(launch.credential);
  Scenes().LoadNow(ScenesLoader::SceneBattlePreparationLoad);
  GameIsOnline::Instance->SetOnlineMode();

  if (!SetupConnectionTransport::Instance->refMultipass->StartServer(TransportKind::Udp, "0.0.0.0", launch.port)) {
    throw std::runtime_error(fmt::format("port {} cannot be used", launch.port));
  }
  BattlePlayModeConfiguration& playMode = *BattlePlayModeConfiguration::Instance;
  if (!playMode.BattlePlayModeReady()) throw std::runtime_error("the battle's scenes could not be loaded");
  playMode.SetServerConnectionReady();
  // Comes last, so that the services hear of this server only when it listens and its scenes are
  // ready. It is not awaited: Start can return while IsReady is still false.
  ReportListening();
}

std::optional<BattleTicket> DedicatedServer::Admit(std::string_view ticket, const std::string& login) {
  return tickets.Admit(ticket, login, Time::Unix());
}

bool DedicatedServer::MayPresent(std::string_view ticket) const { return tickets.MayPresent(ticket, Time::Unix()); }

Task<> DedicatedServer::StopServerRunning(bool anyoneToTell) {
  constexpr int kGrace = 5000;
  // Waits five seconds before the network stops, so that calls already sent can still reach the
  // players.
  if (anyoneToTell) co_await Milliseconds(kGrace);
  NetworkServer::Current().Stop();
  Runtime::Current().Quit();
}

Task<> DedicatedServer::ReportListening() {
  try {
    co_await ReportBattleListening(address, launch.port);
    ready = true;
  } catch (const ServiceError& error) {
    LogError("The services did not take this battle server: {}", error.what());
    // Without the services' acceptance ready stays false, and the process ends with exit code 1 to
    // show the failure.
    Runtime::Current().Quit(1);
  }
}

}  // namespace varnokast
