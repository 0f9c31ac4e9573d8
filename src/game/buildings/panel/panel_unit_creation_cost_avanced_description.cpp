/*
 * Fills the description panel of a unit on offer from the data of the unit's prefab. The stats go
 * through one helper that puts the base value beside what technologies add to it, read at the
 * moment of the call, so later research shows only after another setup.
 */
#include "game/buildings/panel/panel_unit_creation_cost_avanced_description.h"

#include "game/buildings/ordering/local_player.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

// The bonus is set beside the base value, not summed with it: 40 with a bonus of 7.8 reads as 40
// and a green 7, since the fraction is cut off. A bonus of zero or below leaves the base value
// alone, while an infinite one still gets the green part, with 0 in it.
void ShowFigure(UiText& text, float value, const SOUnitBattle::Technologies& improvements) {
  const float bonus = GetTechnologyValueImprovedStat(improvements);
  // An endless bonus has no number to show.
  const int16_t shown = std::isfinite(bonus) ? Wrap<int16_t>(TruncateToInt(bonus)) : 0;
  text.SetText(bonus > 0 ? fmt::format("{} +<color=green>{}", value, shown) : fmt::format("{}", value));
}

}  // namespace

void PanelUnitCreationCostAvancedDescription::SetupValuesWithTechnologies(const SOUnitCreateCost& cost) {
  const SOUnitBattle& unit = cost.prefabUnit->SoUnitBattle();
  TextUnitName->SetText(unit.localizedUnitName);
  ShowFigure(*stats.textHealthPoints, unit.healthPoints, unit.arraySoTechnologiesToImproveHealthPoints);
  ShowFigure(*stats.textAttack, unit.damage, unit.arraySoTechnologiesToImproveDamage);
  ShowFigure(*stats.textArmor, unit.armor, unit.arraySoTechnologiesToImproveArmor);
  ShowFigure(*stats.textVisionRange, unit.visionRange, unit.arraySoTechnologiesToImproveVisionRange);
  ShowFigure(*stats.textAttackRange, unit.attackRange, unit.arraySoTechnologiesToImproveAttackRange);
  ShowFigure(*stats.textAccuracy, unit.accuracy, unit.arraySoTechnologiesToImproveAccuracy);
  ShowFigure(*stats.textSpeed, unit.speed, unit.arraySoTechnologiesToImproveSpeed);
  ShowFigure(*stats.textDamageRadius, unit.damagerMakerRadius, unit.arraySoTechnologiesToImproveDamagerMakerRadius);
  ShowFigure(*stats.textAttackReloadTime, unit.attackReloadTime, unit.arraySoTechnologiesToImproveAttackReloadTime);
  textUnitDescription->SetText(unit.localizedUnitDescription);
}

}  // namespace varnokast
