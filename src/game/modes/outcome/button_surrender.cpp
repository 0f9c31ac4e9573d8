#include "game/modes/outcome/button_surrender.h"

#include "game/core/panels/message_panels.h"
#include "game/modes/outcome/end_panels.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

void ButtonSurrender::Surrender() {
  if (playerAlreadyLose || PlayerDataFromLobby::Instance->BattleModeSelectedIsSpectator()) return LeaveBattle();
  PanelConfirmation::Instance->ShowInformation(localizedStringSurrenderConfirmation.Get(),
                                               {sePlayerSurrender, &ScriptableEventEmpty::ExecuteEvent});
}

}  // namespace varnokast
