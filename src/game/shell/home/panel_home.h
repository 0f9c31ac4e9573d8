#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class PanelHome : public PanelUI<PanelHome> {
 public:
  void ButtonEmpires();

 private:
  void OnStart() override { Log("The home screen is ready"); }

  AUTHORED(PanelHome, PanelUI, (ButtonEmpires))
};

}  // namespace varnokast
