/*
 * Declares the button that orders a technology from one building, and the panel that describes the
 * technology during a hold.
 */
#pragma once

#include "game/buildings/ordering/order_button.h"
#include "game/core/panels/panel_ui.h"

namespace varnokast {

class Building;
class SOTechnology;

/// Orders one technology, and goes away when it has.
class ButtonResearchTechnologyUI : public OrderButton {
 public:
  // Needed before any press: a hold reads the technology, and a tap needs the building as well.
  void SetupButton(Building& building, SOTechnology& technology);

 private:
  bool Tap() override;
  void Hold() override;
  void CloseDescription() override;

  Ref<ScriptableEventEmpty> seButtonCreateBuildingUIExecuteTouch;
  Ref<ScriptableEventEmpty> seButtonCreateBuildingUIExecuteTouchHold;

  Ref<Building> refBuildingRelationedWithThisButton;
  Ref<SOTechnology> soTechnology;

  AUTHORED(ButtonResearchTechnologyUI, OrderButton,
           (seButtonCreateBuildingUIExecuteTouch, seButtonCreateBuildingUIExecuteTouchHold))
};

// Keeps no reference to a technology, only its texts, so each hold fills it in again before
// opening it.
class PanelTechnologyDescription : public PanelUI<PanelTechnologyDescription> {
 public:
  void SetupValues(const SOTechnology& technology);

 private:
  Ref<UiText> textUnitName;
  Ref<UiText> textUnitDescription;

  AUTHORED(PanelTechnologyDescription, PanelUI, (textUnitName, textUnitDescription))
};

}  // namespace varnokast
