#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

/// The balances, shown above everything else while coins fly into them.
class PanelContainerCurrenciesScrollMapView : public PanelUI<PanelContainerCurrenciesScrollMapView> {
 public:
  void ClosePanelInThisTime(float seconds) { StartSequence(CouClosePanelInTime(seconds)); }

 private:
  Sequence CouClosePanelInTime(float seconds) {
    co_await Seconds(seconds);
    ClosePanel();
  }

  AUTHORED(PanelContainerCurrenciesScrollMapView, PanelUI, ())
};

}  // namespace varnokast
