/*
 * Declares the painter's panel that describes one building; `Show` both fills and opens it, while
 * `PanelUI` supplies the opening itself.
 */
#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class SOBuilding;
class UiText;

class PanelBuildingPainterDescription : public PanelUI<PanelBuildingPainterDescription> {
 public:
  void Show(const SOBuilding& building);

 private:
  Ref<UiText> textBuildingName;
  Ref<UiText> textBuildingDescription;

  AUTHORED(PanelBuildingPainterDescription, PanelUI, (textBuildingName, textBuildingDescription))
};

}  // namespace varnokast
