#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class UiText;

/// A party mate on the home screen's party bar.
class PanelPartyUserInfoSmall : public Panel {
 public:
  Ref<UiText> textPlayerName;

  /// Opens it, showing the mate's name as he typed it.
  void Setup(const std::string& argPlayerName);

  AUTHORED(PanelPartyUserInfoSmall, Panel, (textPlayerName))
};

}  // namespace varnokast
