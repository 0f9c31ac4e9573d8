/*
 * Settles a battle's mode in two steps. OnCreate works it out on each peer from the lobby's
 * selection, the dedicated server's configuration or the lack of a connection, and sets the
 * network timeouts to suit. OnServerStart then looks up the mode's row, loads its scenes and
 * raises the flag for which joining clients wait.
 */
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/play_modes/play_modes.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/core/log_configurable.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"

namespace varnokast {

bool BattlePlayModeConfiguration::BattleModeIsPvpRanked() const {
  return battleMode == BattleMode::Battle1vs1 || battleMode == BattleMode::Battle2vs2 ||
         battleMode == BattleMode::BattlePvpAll;
}

void BattlePlayModeConfiguration::OnCreate() {
  constexpr float kSilenceAllowed = 15;  ///< seconds
  Instance = this;
  battleMode = PlayerDataFromLobby::Instance->battleModeSelected;
  // A dedicated server goes by its configuration instead of the lobby. A phone that is offline
  // plays the campaign unless the painter was chosen, and writes the mode's name into the
  // configuration, because OnServerStart finds the scenes by that name. An online client keeps its
  // own selection.
  if (const DedicatedServer* dedicated = DedicatedServer::Current()) {
    refServerJsonConfiguration = dedicated->Configuration();
    battleMode = FindPlayMode(refServerJsonConfiguration.PlayMode)->mode;
  } else if (!GameIsOnline::Instance->isOnline) {
    if (battleMode != BattleMode::BattleModePainterMap) battleMode = BattleMode::BattleCampaign;
    refServerJsonConfiguration.PlayMode = EnumName(battleMode);
  }
  // No value means no time limit, for the campaign alone.
  const std::optional<float> timeout =
      battleMode == BattleMode::BattleCampaign ? std::nullopt : std::optional(kSilenceAllowed);
  NetworkServer::Current().remoteTimeout = timeout;
  NetworkClient::Current().remoteTimeout = timeout;
}

void BattlePlayModeConfiguration::OnServerStart() { SetupPlayMode(refServerJsonConfiguration.PlayMode); }

void BattlePlayModeConfiguration::SetupPlayMode(const std::string& name) {
  const PlayMode& playMode = *FindPlayMode(name);
  std::vector<std::string> scenes{playMode.preparationScene, playMode.battleScene};
  if (playMode.mode == BattleMode::BattleCampaign) {
    const std::string& stageScene = PlayerDataFromLobby::Instance->soCampaingStageSelected->sceneNameCampaingStage;
    if (!stageScene.empty()) scenes.push_back(stageScene);
  }
  NetworkServer::Current().LoadGlobalScenes(scenes, playMode.battleScene);
  // Battle1vs1 sets 2 here. A mode without a number leaves the count alone, and JoinCustomAsHost
  // or JoinPainter sets it later.
  if (playMode.players) WaitingStartGame::Instance->quantityPlayersToStartGame = *playMode.players;
  LogConfigurable::LogClientSide(name, true);
  // Raised last, so that the scenes are requested and the count is set before the server announces
  // the mode as ready.
  battlePlayModeReady.Set(true);
}

}  // namespace varnokast
