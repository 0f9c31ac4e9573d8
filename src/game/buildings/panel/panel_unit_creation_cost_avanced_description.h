#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/units/view/stat_texts.h"

namespace varnokast {

class SOUnitCreateCost;
class UiText;

/// A unit that a building offers: its figures, each with what the local player's research adds.
class PanelUnitCreationCostAvancedDescription : public PanelUI<PanelUnitCreationCostAvancedDescription> {
 public:
  void SetupValuesWithTechnologies(const SOUnitCreateCost& cost);

 private:
  Ref<UiText> TextUnitName;
  StatTexts stats;
  Ref<UiText> textUnitDescription;

  AUTHORED(PanelUnitCreationCostAvancedDescription, PanelUI, (TextUnitName, stats, textUnitDescription))
};

}  // namespace varnokast
