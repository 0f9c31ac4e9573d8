#include "game/modes/outcome/player_surrender.h"

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/modes/outcome/battle_winner.h"
#include "game/modes/outcome/end_panels.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

void PlayerSurrender::OnClientStart() {
  if (IsOwner()) sePlayerSurrender->Subscribe({this, [this] { RpcPlayerSurrender(); }});
}

/// Online the phone waits for its status, unless the player was beaten already. A stage with a scene of its own shows
/// its own defeat.
void PlayerSurrender::Surrender() {
  if (IsServer() && WaitingStartGame::BattleHasStarted())
    BattleWinner::Instance->AddPlayerIdLoseBattle(PlayerIdLogin());
  const PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  const Ref<SOCampaingStage>& stage = lobby.soCampaingStageSelected;
  if (lobby.battleModeSelected == BattleMode::BattleCampaign && stage && !stage->sceneNameCampaingStage.empty()) return;
  if (IsOwner() && !Player().CanSendDataToServer()) PanelBattleLoserOnline::Instance->OpenPanel();
}

}  // namespace varnokast
