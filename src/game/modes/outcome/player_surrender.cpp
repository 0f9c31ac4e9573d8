#include "game/modes/outcome/player_surrender.h"

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/modes/outcome/battle_winner.h"
#include "game/modes/outcome/end_panels.h"

namespace varnokast {

void PlayerSurrender::OnClientStart() {
  if (IsOwner()) sePlayerSurrender->Subscribe({this, [this] { RpcPlayerSurrender(); }});
}

/// Online the phone waits for its status, unless the player was beaten already.
void PlayerSurrender::Surrender() {
  if (IsServer() && WaitingStartGame::BattleHasStarted())
    BattleWinner::Instance->AddPlayerIdLoseBattle(PlayerIdLogin());
  if (IsOwner() && !Player().CanSendDataToServer()) PanelBattleLoserOnline::Instance->OpenPanel();
}

}  // namespace varnokast
