/*
 * Shows the count-down's number, with a punch at each change, and adds a row for each player who
 * joins.
 */
#include "game/battle_setup/start_gate/start_panels.h"

#include "platform/tween/tween.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelCountDown::SetText(int secondsLeft) {
  textCounter->SetNumber(secondsLeft);
  PunchScale(textCounter->GetObject(), 0.25f, 0.25f, 2);
}

void PlayerJoined::SetPlayerName(const std::string& name) { textPlayerName->SetPlainText(name); }

// Does not look for rows already shown, so the caller must pass each entry once.
void PanelWaitingForAllPlayersReady::AddPlayerConnected(const std::string& playerName) {
  Instantiate(prefabPlayerJoined, {.parent = transformContainerPlayers}).SetPlayerName(playerName);
}

}  // namespace varnokast
