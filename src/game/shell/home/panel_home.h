#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class PanelHome : public PanelUI<PanelHome> {
 public:
  void ButtonEmpires();

  AUTHORED(PanelHome, PanelUI, (ButtonEmpires))
};

}  // namespace varnokast
