#pragma once

#include "game/core/panels/panel_ui.h"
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
  // Each has a row of its own, which is hidden where the stat does not apply.
  Ref<UiText> textHealthPoints;
  Ref<UiText> textAttack;
  Ref<UiText> textArmor;
  Ref<UiText> textVisionRange;
  Ref<UiText> textAttackRange;
  Ref<UiText> textAccuracy;
  Ref<UiText> textDamageRadius;
  Ref<UiText> textAttackReloadTime;
  Ref<UiText> textBuildingDescription;
  LocalizedText localizedStringUnitsCanRecruit;
  LocalizedText localizedStringTechnologiesCanResearch;
  LocalizedText localizedStringBuildingRequeriment;

  AUTHORED(PanelBuildingCreationCostDescription, PanelUI,
           (textBuildingName, textHealthPoints, textAttack, textArmor, textVisionRange, textAttackRange, textAccuracy,
            textDamageRadius, textAttackReloadTime, textBuildingDescription, localizedStringUnitsCanRecruit,
            localizedStringTechnologiesCanResearch, localizedStringBuildingRequeriment))
};

}  // namespace varnokast
