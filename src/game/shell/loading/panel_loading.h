/*
 * Forwards a progress value unchanged to the slider, so callers must give it in the slider's own
 * range.
 */
#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/ui/controls/ui_slider.h"

namespace varnokast {

class PanelLoading : public PanelUI<PanelLoading> {
 public:
  void SetProgress(float progress) { sliderProgressBar->SetValue(progress); }

 private:
  Ref<UiSlider> sliderProgressBar;

  AUTHORED(PanelLoading, PanelUI, (sliderProgressBar, SetProgress))
};

}  // namespace varnokast
