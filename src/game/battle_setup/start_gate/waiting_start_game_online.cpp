/*
 * Gathers the names in a round trip: each client sends its nickname as it starts, the server
 * appends it and sends the whole list out, and each client adds rows only for entries past its own
 * count.
 */
#include "game/battle_setup/start_gate/waiting_start_game_online.h"

#include "game/battle_setup/connection/player_authentication.h"
#include "game/battle_setup/start_gate/start_panels.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

void WaitingStartGameOnline::OnCreate() {
  // The base publishes `Instance` first, so listeners of the event below can already find the
  // gate.
  WaitingStartGame::OnCreate();
  OnExecuteInClientDevice.Raise();
}

void WaitingStartGameOnline::OnServerStart() {
  WaitingStartGame::OnServerStart();
  OnStartAsServer.Raise();
}

void WaitingStartGameOnline::OnClientStart() {
  RpcSendClientInformationToServer(PlayerDataFromLobby::Instance->PlayerNicknameWithoutNumbers());
}

void WaitingStartGameOnline::AddName(const std::string& playerName, Connection caller) {
  const Admission* admission = PlayerAuthentication::Instance->AdmissionOf(caller);
  // Keyed by login, not by name, so a repeated call adds nothing while namesakes both get in.
  if (!admission || admission->spectator || !loginsListed.insert(admission->login)) return;
  listPlayersNames.push_back(playerName);
  RpcSendClientInformationToClients(listPlayersNames);
}

/// The list only grows, and two players may have the same name.
void WaitingStartGameOnline::ShowNames(const std::vector<std::string>& allPlayerNames) {
  if (AllPlayersFinishLoadSceneBattleMode()) return;
  for (; quantityNamesShown < allPlayerNames.size(); ++quantityNamesShown) {
    PanelWaitingForAllPlayersReady::Instance->AddPlayerConnected(allPlayerNames[quantityNamesShown]);
  }
}

}  // namespace varnokast
