/*
 * Asks for confirmation and, if it is given, deletes the preferences, waits two frames and loads
 * the lobby through `ScenesLoader`.
 */
#include "game/shell/loading/button_repair_game.h"

#include "game/core/panels/message_panels.h"
#include "game/shell/scenes_loader.h"
#include "platform/scene/preferences.h"

namespace varnokast {

void ButtonRepairGame::OnButtonPressed() {
  // The callback captures nothing and calls a static method, so it does not depend on this button
  // still existing when the player answers.
  PanelInformationDecision::Instance->ShowInformation(localizedStringDeleteDataAndRestart.Get(),
                                                      localizedStringDelete.Get(), localizedStringCancel.Get(),
                                                      [] { OnDeleteDataAndRestartGame(); });
}

Task<> ButtonRepairGame::OnDeleteDataAndRestartGame() {
  Prefs().DeleteAll();
  co_await NextFrame();
  co_await NextFrame();
  ScenesLoader::Instance->LoadSceneLobby();
}

}  // namespace varnokast
