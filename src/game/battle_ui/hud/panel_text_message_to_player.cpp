/*
 * Sets the text and, if the panel is closed, opens it and starts a timer that closes it 1.5
 * seconds later.
 */
#include "game/battle_ui/hud/panel_text_message_to_player.h"

#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelTextMessageToPlayer::SetMessageToPlayer(std::string message) {
  textMessageToPlayer->SetText(std::move(message));
  if (IsOpen()) return;
  OpenPanel();
  StartSequence(CouClosePanel());
}

Sequence PanelTextMessageToPlayer::CouClosePanel() {
  constexpr float kShownSeconds = 1.5f;
  co_await Seconds(kShownSeconds);
  // Something else may have closed it meanwhile.
  if (IsOpen()) ClosePanel();
}

}  // namespace varnokast
