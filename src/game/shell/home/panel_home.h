#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class PanelHome : public PanelUI<PanelHome> {
 public:
  void ButtonEmpires();
  /// Shows the home screen as the loading screen lifts, unless a screen has been opened in its place meanwhile, as
  /// the way back from a campaign stage opens the campaign's map: that screen closed the home screen first.
  void OpenAfterLoading() {
    if (!IsClosing()) OpenPanel();
  }

 private:
  void OnStart() override { Log("The home screen is ready"); }

  AUTHORED(PanelHome, PanelUI, (ButtonEmpires, OpenAfterLoading))
};

}  // namespace varnokast
