/*
 * Answers whether a player may still send commands by asking his command manager, and takes a
 * missing manager as a yes.
 */
#include "game/battle_setup/players/player_objects.h"

#include "game/battle_setup/players/player_send_commands_to_server_manager.h"

namespace varnokast {

bool PlayerObjects::CanSendDataToServer() const {
  return !RefPlayerSendCommandsToServerManager || RefPlayerSendCommandsToServerManager->CanSendDataToServer();
}

}  // namespace varnokast
