#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

/// Tells that something is not offered yet, and goes away by itself.
class PanelNotImplementedYet : public PanelUI<PanelNotImplementedYet> {
 public:
  float waitTimeToClosePanel = 3;  ///< seconds

 private:
  void OnEnable() override { StartSequence(CouClosePanel()); }

  Sequence CouClosePanel() {
    co_await Seconds(waitTimeToClosePanel);
    ClosePanel();
  }

  AUTHORED(PanelNotImplementedYet, PanelUI, (waitTimeToClosePanel))
};

}  // namespace varnokast
