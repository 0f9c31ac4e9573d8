/*
 * Watches the client's connection and reacts once it has stopped. The state handler sets a flag
 * that the next late update turns into an event, and for an online battle it also opens a panel
 * straight away.
 */
#include "game/battle_setup/connection/check_for_client_disconnected.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/modes/outcome/battle_data_cloud_players_winners_losers.h"
#include "game/modes/outcome/button_surrender.h"
#include "game/modes/outcome/end_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/net/network_client.h"

namespace varnokast {
namespace {

/// The battle's own scenes are missing when the connection never got through.
void ShowLostConnection() {
  // A spectator has no result to lose, so he gets the ordinary end panel.
  if (PlayerDataFromLobby::Instance->BattleModeSelectedIsSpectator()) return PanelBattleEnds::Instance->OpenPanel();
  const Ref<BattleDataCloudPlayersWinnersLosers> results = BattleDataCloudPlayersWinnersLosers::Instance;
  // A player with a result already is not told of a loss.
  if (results && results->PlayerAlreadyFinishBattle()) return;
  if (ButtonSurrender::Instance) ButtonSurrender::Instance->SetPlayerAlreadyLose();
  PanelDisconnectedFromServer::Instance->OpenPanel();
}

}  // namespace

void CheckForClientDisconnected::OnStart() {
  NetworkClient::Current().onConnectionState.Add({this, &CheckForClientDisconnected::OnClientConnectionState});
}

void CheckForClientDisconnected::OnLateUpdate() {
  // The flag is cleared before the event is raised, so one stop raises it once.
  if (std::exchange(executeEvent, false)) OnStopServerWhenBattleFinish.Raise();
}

void CheckForClientDisconnected::OnClientConnectionState(ConnectionState state) {
  if (state != ConnectionState::Stopped) return;
  // Set offline too; only the panels depend on the online flag.
  executeEvent = true;
  if (GameIsOnline::Instance->isOnline) ShowLostConnection();
}

}  // namespace varnokast
