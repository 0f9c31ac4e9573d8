/*
 * Starts the battle's connections one frame after the scene's components start. Offline, the phone
 * runs a server and a client on the same local address; online, it runs only a client, which first
 * asks the services for a ticket.
 */
#include "game/battle_setup/connection/start_connections.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/connection/setup_connection_transport.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/online/client/matchmaking.h"

namespace varnokast {

Sequence StartServerConnection::CouStartServer() {
  co_await NextFrame();
  if (GameIsOnline::Instance->isOnline) co_return;
  // Readiness is reported only if the server really started.
  if (refMultipass->StartServer(TransportKind::InProcess, kLocalBattleAddress, kLocalBattlePort)) {
    BattlePlayModeConfiguration::Instance->SetServerConnectionReady();
  }
}

Sequence StartClientConnection::CouStartClient() {
  // The frame's wait lets SetupConnectionTransport choose the client's transport in its own
  // OnStart first.
  co_await NextFrame();
  if (!GameIsOnline::Instance->isOnline) {
    refMultipass->StartClient(kLocalBattleAddress, kLocalBattlePort);
    co_return;
  }
  const PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  std::string ticket;
  try {
    ticket = co_await RequestBattleTicket(lobby.ipToConnectClient, lobby.port);
  } catch (const ServiceError& error) {
    // The attempt below then fails, and the player is told as for any lost connection.
    LogWarning("The services gave no ticket for the battle: {}", error.what());
  }
  // Reached after a failed request too, with the ticket still empty.
  refMultipass->StartClient(lobby.ipToConnectClient, lobby.port, ticket);
}

}  // namespace varnokast
