#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/units/view/stat_texts.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class SOBuildingCreateCost;
class UiText;

/// What a building would be and do, with the bonuses that the local player has researched.
class PanelBuildingCreationCostDescription : public PanelUI<PanelBuildingCreationCostDescription> {
 public:
  void SetupValues(const SOBuildingCreateCost& cost);

 private:
  std::string Describe(const SOBuildingCreateCost& cost) const;

  Ref<UiText> textBuildingName;
  StatTexts stats;  ///< of the building and its defender, each in a row of its own
  Ref<UiText> textBuildingDescription;
  LocalizedText localizedStringUnitsCanRecruit;
  LocalizedText localizedStringTechnologiesCanResearch;
  LocalizedText localizedStringBuildingRequeriment;

  AUTHORED(PanelBuildingCreationCostDescription, PanelUI,
           (textBuildingName, stats, textBuildingDescription, localizedStringUnitsCanRecruit,
            localizedStringTechnologiesCanResearch, localizedStringBuildingRequeriment))
};

}  // namespace varnokast
