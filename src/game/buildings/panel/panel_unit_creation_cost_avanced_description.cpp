#include "game/buildings/panel/panel_unit_creation_cost_avanced_description.h"

#include "game/buildings/ordering/local_player.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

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
  ShowFigure(*textHealthPoints, unit.healthPoints, unit.arraySoTechnologiesToImproveHealthPoints);
  ShowFigure(*textAttack, unit.damage, unit.arraySoTechnologiesToImproveDamage);
  ShowFigure(*textArmor, unit.armor, unit.arraySoTechnologiesToImproveArmor);
  ShowFigure(*textVisionRange, unit.visionRange, unit.arraySoTechnologiesToImproveVisionRange);
  ShowFigure(*textAttackRange, unit.attackRange, unit.arraySoTechnologiesToImproveAttackRange);
  ShowFigure(*textAccuracy, unit.accuracy, unit.arraySoTechnologiesToImproveAccuracy);
  ShowFigure(*textSpeed, unit.speed, unit.arraySoTechnologiesToImproveSpeed);
  ShowFigure(*textDamageRadius, unit.damagerMakerRadius, unit.arraySoTechnologiesToImproveDamagerMakerRadius);
  ShowFigure(*textAttackReloadTime, unit.attackReloadTime, unit.arraySoTechnologiesToImproveAttackReloadTime);
  textUnitDescription->SetText(unit.localizedUnitDescription);
}

}  // namespace varnokast
