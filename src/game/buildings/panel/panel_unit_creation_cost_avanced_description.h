#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class SOUnitCreateCost;
class UiText;

/// A unit that a building offers: its figures, each with what the local player's research adds.
class PanelUnitCreationCostAvancedDescription : public PanelUI<PanelUnitCreationCostAvancedDescription> {
 public:
  void SetupValuesWithTechnologies(const SOUnitCreateCost& cost);

 private:
  Ref<UiText> TextUnitName;
  Ref<UiText> textHealthPoints;
  Ref<UiText> textAttack;
  Ref<UiText> textArmor;
  Ref<UiText> textVisionRange;
  Ref<UiText> textAttackRange;
  Ref<UiText> textAccuracy;
  Ref<UiText> textSpeed;
  Ref<UiText> textDamageRadius;
  Ref<UiText> textAttackReloadTime;
  Ref<UiText> textUnitDescription;

  AUTHORED(PanelUnitCreationCostAvancedDescription, PanelUI,
           (TextUnitName, textHealthPoints, textAttack, textArmor, textVisionRange, textAttackRange, textAccuracy,
            textSpeed, textDamageRadius, textAttackReloadTime, textUnitDescription))
};

}  // namespace varnokast
