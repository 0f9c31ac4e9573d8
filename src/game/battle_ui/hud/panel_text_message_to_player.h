#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class UiText;

/// One short message that goes away by itself.
class PanelTextMessageToPlayer : public PanelUI<PanelTextMessageToPlayer> {
 public:
  /// Takes markup. There is no queue: a message that arrives while another shows replaces it for the time that is left.
  void SetMessageToPlayer(std::string message);

 private:
  Sequence CouClosePanel();

  Ref<UiText> textMessageToPlayer;

  AUTHORED(PanelTextMessageToPlayer, PanelUI, (textMessageToPlayer))
};

}  // namespace varnokast
