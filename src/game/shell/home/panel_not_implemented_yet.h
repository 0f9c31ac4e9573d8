/*
 * Enabling the panel starts a sequence that waits `waitTimeToClosePanel` seconds, 3 unless content
 * sets another value, and then calls `ClosePanel`.
 */
#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

/// A notice that closes by itself.
class PanelNotImplementedYet : public PanelUI<PanelNotImplementedYet> {
  void OnEnable() override { StartSequence(CouClose()); }
  Sequence CouClose() {
    co_await Seconds(waitTimeToClosePanel);
    ClosePanel();
  }

  float waitTimeToClosePanel = 3;

  AUTHORED(PanelNotImplementedYet, PanelUI, (waitTimeToClosePanel))
};

}  // namespace varnokast
