/*
 * Decides what pressing the surrender button does. Spectators and players already beaten leave at
 * once, while the others get a confirmation whose action depends on whether the main tutorial is
 * loaded.
 */
#include "game/modes/outcome/button_surrender.h"

#include "game/battle_setup/connection/setup_connection_transport.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/core/panels/message_panels.h"
#include "game/modes/outcome/end_panels.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

void ButtonSurrender::Surrender() {
  if (PlayerDataFromLobby::Instance->BattleModeSelectedIsSpectator()) return LeaveBattle();
  if (InMainTutorial()) {
    return PanelConfirmation::Instance->ShowInformation(localizedStringSurrenderConfirmationInMainTutorial.Get(),
                                                        {this, &ButtonSurrender::SurrenderConfirmedInMainTutorial});
  }
  if (playerAlreadyLose) return LeaveBattle();
  // Confirming only raises the event; the loss itself is up to its subscribers, and the player
  // does not leave the battle here.
  PanelConfirmation::Instance->ShowInformation(localizedStringSurrenderConfirmation.Get(),
                                               {sePlayerSurrender, &ScriptableEventEmpty::ExecuteEvent});
}

}  // namespace varnokast

namespace varnokast {

void ButtonSurrender::SurrenderConfirmedInMainTutorial() {
  PlayerDataFromBattleCampaing::Instance->ComeFromCampaingBattle(true);
  SetupConnectionTransport::Instance->CloseServer();
  LeaveBattle();
}

bool ButtonSurrender::InMainTutorial() const {
  // Looks through all loaded scenes, so the tutorial is also found when it is loaded alongside
  // others.
  return std::ranges::any_of(Scenes().Loaded(),
                             [this](const Scene* scene) { return scene->Name() == sceneNameOfMainTutorial; });
}

}  // namespace varnokast
