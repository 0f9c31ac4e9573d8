#pragma once

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

/// The gate of a campaign stage, which waits for the human and the stage's computer players.
class WaitingStartGameCampaingLevel : public WaitingStartGame {
 private:
  void OnCreate() override {
    WaitingStartGame::OnCreate();
    quantityPlayersToStartGame = PlayerDataFromLobby::Instance->soCampaingStageSelected->QuantityPlayersToStartGame();
  }

  AUTHORED(WaitingStartGameCampaingLevel, WaitingStartGame, ())
};

}  // namespace varnokast
