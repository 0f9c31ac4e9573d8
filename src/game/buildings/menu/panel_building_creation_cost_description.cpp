#include "game/buildings/menu/panel_building_creation_cost_description.h"

#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/ordering/local_player.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

/// A fraction is shown as a percentage. The row is hidden where the stat does not apply.
void ShowStat(UiText& text, float value, std::span<const Ref<SOTechnology>> improvements, bool applies,
              bool isFraction = false) {
  const float scale = isFraction ? 100 : 1;
  const float bonus = GetTechnologyValueImprovedStat(improvements);
  std::string markup = fmt::format("{:g}", value * scale);
  if (bonus > 0) markup += fmt::format(" <color=green>+{}", Wrap<int16_t>(TruncateToInt(bonus * scale)));
  text.SetText(isFraction ? markup + "%" : markup);
  text.GetObject().Parent()->SetActive(applies);
}

std::string ListHeading(std::string_view color, const LocalizedText& label) {
  return fmt::format("<color={}>{} : </color>", color, label.Get());
}

/// Names with a comma between each two, and none after the last.
void AddToList(std::string& list, bool& first, const std::string& name) {
  if (!std::exchange(first, false)) list += ", ";
  list += name;
}

}  // namespace

void PanelBuildingCreationCostDescription::SetupValues(const SOBuildingCreateCost& cost) {
  const SOBuilding& kind = *cost.prefabBuilding->soBuilding;
  textBuildingName->SetText(kind.localizedBuildName);
  textBuildingDescription->SetText(Describe(cost));
  // Every building can be hurt, so its health always shows.
  ShowStat(*textHealthPoints, kind.healthPoints, kind.arraySoTechnologiesToImproveHealthPoints, true);

  const Ref<SOUnitBattle>& stats = kind.soUnitBattleInsideBuilding;
  if (!stats) {
    for (const Ref<UiText>& text : {textAttack, textArmor, textVisionRange, textAttackRange, textDamageRadius,
                                    textAttackReloadTime, textAccuracy}) {
      ShowStat(*text, 0, {}, false);
    }
    return;
  }
  ShowStat(*textAttack, stats->damage, stats->arraySoTechnologiesToImproveDamage, stats->damage >= 1);
  ShowStat(*textArmor, stats->armor, stats->arraySoTechnologiesToImproveArmor, stats->armor >= 1);
  ShowStat(*textVisionRange, stats->visionRange, stats->arraySoTechnologiesToImproveVisionRange,
           stats->visionRange != 0);
  ShowStat(*textAttackRange, stats->attackRange, stats->arraySoTechnologiesToImproveAttackRange,
           stats->attackRange != 0);
  ShowStat(*textDamageRadius, stats->damagerMakerRadius, stats->arraySoTechnologiesToImproveDamagerMakerRadius,
           stats->damagerMakerRadius > 0);
  ShowStat(*textAttackReloadTime, stats->attackReloadTime, stats->arraySoTechnologiesToImproveAttackReloadTime,
           stats->attackReloadTime > 0);
  ShowStat(*textAccuracy, stats->accuracy, stats->arraySoTechnologiesToImproveAccuracy, stats->accuracy > 0, true);
}

std::string PanelBuildingCreationCostDescription::Describe(const SOBuildingCreateCost& cost) const {
  const SOBuilding& kind = *cost.prefabBuilding->soBuilding;
  std::string text;
  if (!cost.arraySoTechnologiesRequerimentToBuild.empty()) {
    text += ListHeading("red", localizedStringBuildingRequeriment);
    bool first = true;
    for (const Ref<SOTechnology>& technology : cost.arraySoTechnologiesRequerimentToBuild) {
      if (!LocalTechnologies().GetIfTechnologyIsResearched(technology->Id))
        AddToList(text, first, technology->TechnologyName());
    }
    text += '\n';
  }
  if (!kind.arraySoUnitCreateCostThatCanCreate.empty()) {
    text += ListHeading("green", localizedStringUnitsCanRecruit);
    bool first = true;
    for (const Ref<SOUnitCreateCost>& unit : kind.arraySoUnitCreateCostThatCanCreate) {
      AddToList(text, first, unit->prefabUnit->SoUnitBattle().UnitName());
    }
    text += '\n';
  }
  if (!kind.arraySoTechnologiesThatCanResearch.empty()) {
    text += ListHeading("green", localizedStringTechnologiesCanResearch);
    bool first = true;
    for (const Ref<SOTechnology>& technology : kind.arraySoTechnologiesThatCanResearch) {
      AddToList(text, first, technology->TechnologyName());
    }
    text += '\n';
  }
  return text + kind.BuildingDescription();
}

}  // namespace varnokast
