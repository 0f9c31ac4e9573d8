/*
 * Fills the description panel for one entry of the build menu. What it shows is read from the
 * prefab and its content, so no building has to exist yet. Health comes from the building's kind,
 * and the other stats from the unit inside it that sees and fights, if it has one. Describe puts
 * the lists of requirements, units and technologies in front of the kind's own description.
 */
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
void ShowStat(const Ref<UiText>& text, float value, std::span<const Ref<SOTechnology>> improvements, bool applies,
              bool isFraction = false) {
  const float scale = isFraction ? 100 : 1;
  const float bonus = GetTechnologyValueImprovedStat(improvements);
  std::string markup = fmt::format("{:g}", value * scale);
  // The bonus is scaled before it is cut to a whole number, or a fraction would always come out as
  // 0. A value of 0.5 with a bonus of 0.25 reads 50 +25%, with one percent sign at the end. A
  // bonus of 0 or less is not shown.
  if (bonus > 0) markup += fmt::format(" <color=green>+{}", Wrap<int16_t>(TruncateToInt(bonus * scale)));
  StatTexts::ShowRow(text, applies, isFraction ? markup + "%" : markup);
}

std::string ListHeading(std::string_view color, const LocalizedText& label) {
  return fmt::format("<color={}>{} : </color>", color, label.Get());
}

/// Names with a comma between each two, and none after the last.
void AddToList(std::string& list, bool& first, const std::string& name) {
  // The caller owns the flag and starts each list with true. The text cannot serve as the test,
  // since it already holds the heading and any earlier lists.
  if (!std::exchange(first, false)) list += ", ";
  list += name;
}

}  // namespace

void PanelBuildingCreationCostDescription::SetupValues(const SOBuildingCreateCost& cost) {
  const SOBuilding& kind = *cost.prefabBuilding->soBuilding;
  textBuildingName->SetText(kind.localizedBuildName);
  textBuildingDescription->SetText(Describe(cost));
  // Every building can be hurt, so its health always shows.
  ShowStat(stats.textHealthPoints, kind.healthPoints, kind.arraySoTechnologiesToImproveHealthPoints, true);

  const Ref<SOUnitBattle>& defender = kind.soUnitBattleInsideBuilding;
  if (!defender) {
    // The same panel serves one building after another, so these rows must be hidden explicitly,
    // or they would keep the stats of the last building that had a defender.
    for (const Ref<UiText>& text : {stats.textAttack, stats.textArmor, stats.textVisionRange, stats.textAttackRange,
                                    stats.textDamageRadius, stats.textAttackReloadTime, stats.textAccuracy}) {
      ShowStat(text, 0, {}, false);
    }
    return;
  }
  // The base value alone decides whether a row shows, so a stat that starts at 0 stays hidden even
  // if technologies would improve it.
  ShowStat(stats.textAttack, defender->damage, defender->arraySoTechnologiesToImproveDamage, defender->damage >= 1);
  ShowStat(stats.textArmor, defender->armor, defender->arraySoTechnologiesToImproveArmor, defender->armor >= 1);
  ShowStat(stats.textVisionRange, defender->visionRange, defender->arraySoTechnologiesToImproveVisionRange,
           defender->visionRange != 0);
  ShowStat(stats.textAttackRange, defender->attackRange, defender->arraySoTechnologiesToImproveAttackRange,
           defender->attackRange != 0);
  ShowStat(stats.textDamageRadius, defender->damagerMakerRadius,
           defender->arraySoTechnologiesToImproveDamagerMakerRadius, defender->damagerMakerRadius > 0);
  ShowStat(stats.textAttackReloadTime, defender->attackReloadTime,
           defender->arraySoTechnologiesToImproveAttackReloadTime, defender->attackReloadTime > 0);
  // Accuracy is the one stat here that is kept as a fraction, hence the flag.
  ShowStat(stats.textAccuracy, defender->accuracy, defender->arraySoTechnologiesToImproveAccuracy,
           defender->accuracy > 0, true);
}

std::string PanelBuildingCreationCostDescription::Describe(const SOBuildingCreateCost& cost) const {
  const SOBuilding& kind = *cost.prefabBuilding->soBuilding;
  std::string text;
  if (!cost.arraySoTechnologiesRequerimentToBuild.empty()) {
    text += ListHeading("red", localizedStringBuildingRequeriment);
    bool first = true;
    for (const Ref<SOTechnology>& technology : cost.arraySoTechnologiesRequerimentToBuild) {
      // Only what is still to be researched is named. A requirement that is skipped leaves the
      // flag alone, so if the first of two is done, the second is listed without a comma in front.
      if (!LocalTechnologies().GetIfTechnologyIsResearched(technology->Id))
        AddToList(text, first, technology->TechnologyName());
    }
    text += '\n';
  }
  if (!kind.arraySoUnitCreateCostThatCanCreate.empty()) {
    text += ListHeading("green", localizedStringUnitsCanRecruit);
    bool first = true;
    for (const Ref<SOUnitCreateCost>& unit : kind.arraySoUnitCreateCostThatCanCreate) {
      // The name comes from the unit's prefab, by way of its battle stats, as the cost is only the
      // entry that leads to it.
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
  // Each list that was written ended with a line break, so the description starts on a line of its
  // own. Without lists it stands alone.
  return text + kind.BuildingDescription();
}

}  // namespace varnokast
