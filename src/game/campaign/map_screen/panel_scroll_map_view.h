#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/core/scriptable_value.h"

namespace varnokast {

class UiSlider;

/// Frames the open campaign's map, with zoom buttons and the way back to the list.
class PanelScrollMapView : public PanelUI<PanelScrollMapView> {
 public:
  void ButtonAddZoom();
  void ButtonRemoveZoom();
  void ButtonOpenPanelListEmpires();
  void ButtonBack();

 private:
  void OnEnable() override { svActualCameraPositionTarget->SetValue({}); }

  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  Ref<UiSlider> sliderZoom;
  float zoomRatio = 0.1f;  ///< of the slider, a press

  AUTHORED(PanelScrollMapView, PanelUI,
           (svActualCameraPositionTarget, sliderZoom, zoomRatio, ButtonAddZoom, ButtonRemoveZoom,
            ButtonOpenPanelListEmpires, ButtonBack))
};

}  // namespace varnokast
