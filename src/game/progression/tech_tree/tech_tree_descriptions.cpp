/*
 * Fills the panels that describe a tree item and passes a purchase from their price buttons to the
 * item's button in the tree. A basic panel takes its values from the catalogue assets, sets up the
 * prices for the same item and then opens itself. The building and unit panels also remember what
 * they show, so that ButtonMoreInfo can fill and open the full description. Both unit panels share
 * one set of helpers, which compare a generation with the first.
 */
#include "game/progression/tech_tree/tech_tree_descriptions.h"

#include <fmt/format.h>

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/entity/building.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/currencies/panel_buy_soft_hard_currency.h"
#include "game/progression/tech_tree/button_tech_tree_item.h"
#include "game/progression/tech_tree/manage_tech_tree_empire.h"
#include "game/progression/tech_tree/so_tech_tree_item.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

// Holds the generation within the list: with three generations, 5 gives the one at index 2. A
// negative number turns into a huge unsigned one and so gives the last as well. The list needs at
// least one entry, or at() throws.
const SOUnitBattle& Generation(const SOUnitCreateCost& cost, int generation) {
  const std::vector<Ref<SOUnitBattle>>& generations = cost.prefabUnit->arraySoUnitBattlePerGeneration;
  return *generations.at(std::clamp<size_t>(generation, 0, generations.size() - 1));
}

/// Each stat that the panel shows at generation `shown`, with what it gains over the first generation.
void ShowUnitStats(const StatTexts& stats, const SOUnitBattle& first, const SOUnitBattle& shown) {
  // Every row is switched on, even for a stat of 0, unlike the building's full description, which
  // hides such rows.
  const auto row = [](const Ref<UiText>& text, std::string value) { StatTexts::ShowRow(text, true, std::move(value)); };
  row(stats.textHealthPoints, StatWithGain(first.healthPoints, shown.healthPoints - first.healthPoints, false));
  row(stats.textAttack, StatWithGain(first.damage, shown.damage - first.damage, false));
  row(stats.textArmor, StatWithGain(first.armor, shown.armor - first.armor, false));
  row(stats.textVisionRange, StatWithGain(first.visionRange, shown.visionRange - first.visionRange, false));
  row(stats.textAttackRange, StatWithGain(first.attackRange, shown.attackRange - first.attackRange, false));
  // Accuracy is stored as a share, so base and gain are both scaled: 0.6 growing to 0.75 shows
  // %60.00 and +15.00. As in the other rows, the first number is the first generation's value, not
  // the sum.
  row(stats.textAccuracy, StatWithGain(first.accuracy * 100, (shown.accuracy - first.accuracy) * 100, true, true));
  row(stats.textSpeed, StatWithGain(first.speed, shown.speed - first.speed, true));
  row(stats.textDamageRadius,
      StatWithGain(first.damagerMakerRadius, shown.damagerMakerRadius - first.damagerMakerRadius, true));
  row(stats.textAttackReloadTime,
      StatWithGain(first.attackReloadTime, shown.attackReloadTime - first.attackReloadTime, true));
}

std::string Number(double value, bool decimals) {
  // Without decimals the value is rounded to the nearest whole number, halves away from zero: 12.5
  // becomes 13.
  return decimals ? fmt::format("{:.2f}", value) : fmt::format("{}", std::llround(value));
}

}  // namespace

std::string StatWithGain(double base, double gain, bool decimals, bool percent) {
  const std::string shown = percent ? "%" + Number(base, true) : Number(base, decimals);
  // Stats are subtracted as floating-point numbers, so a difference below a millionth counts as no
  // change and adds no coloured text.
  if (std::abs(gain) < 1e-6) return shown;
  const std::string change = Number(gain, decimals || percent);
  // A loss brings its own minus sign, so only a gain has its sign written here: a base of 100 with
  // a gain of -20 shows 100 and then -20.
  return gain > 0 ? fmt::format("{} <color=green>+{}", shown, change) : fmt::format("{} <color=red>{}", shown, change);
}

void CloseAllPanelsDescription(ExcludePanelFromClose kept) {
  using enum ExcludePanelFromClose;
  const auto close = [&](Panel* panel, ExcludePanelFromClose which) {
    // A panel that is already closing is left alone. This matters because a drag on the background
    // can ask for the closing frame after frame.
    if (panel && which != kept && (panel->IsOpen() || panel->IsOpening()) && !panel->IsClosing()) panel->ClosePanel();
  };
  // Each name stands for both a class and an enumerator. Before :: the lookup finds the class; on
  // its own, as the second argument, the name means the enumerator brought in by using enum.
  close(PanelBuildingTechTreeDescriptionBasic::Instance.Get(), PanelBuildingTechTreeDescriptionBasic);
  close(PanelUnitTechTreeDescriptionBasic::Instance.Get(), PanelUnitTechTreeDescriptionBasic);
  close(PanelTechnologyTechTreeDescriptionBasic::Instance.Get(), PanelTechnologyTechTreeDescriptionBasic);
}

bool AnyPanelDescriptionShown() {
  // Uses the same test as the closing above, so a panel on its way out no longer counts as shown
  // and is not filled again when the tree changes.
  return std::ranges::any_of(
      std::initializer_list<Panel*>{PanelBuildingTechTreeDescriptionBasic::Instance.Get(),
                                    PanelUnitTechTreeDescriptionBasic::Instance.Get(),
                                    PanelTechnologyTechTreeDescriptionBasic::Instance.Get()},
      [](Panel* panel) { return panel && (panel->IsOpen() || panel->IsOpening()) && !panel->IsClosing(); });
}

void ButtonsBuyCostTechTreeItem::SetupPrices(SOTechTreeItem& item) {
  // Buy and ActiveButtonsWhenCanBuy both read this item, so the prices have to be set up before
  // either runs.
  soTechTreeItem = item;
  textCoinsPrice->SetNumber(item.priceSoftCurrency);
  textDiamonsPrice->SetNumber(item.priceHardCurrency);
  // A free item counts as available even before it is marked as owned, so it is never offered for
  // sale here.
  GetObject().SetActive(!item.AvaibleInBattle());
}

void ButtonsBuyCostTechTreeItem::ActiveButtonsWhenCanBuy() { GetObject().SetActive(!soTechTreeItem->researched); }

void ButtonsBuyCostTechTreeItem::Buy(CurrencyType currency) {
  ManageTechTreeEmpire& manager = *ManageTechTreeEmpire::Instance;
  // The purchase goes through the item's button in the tree. An item without one cannot be bought
  // and ends in the same sound as a refusal.
  ButtonTechTreeItem* button = manager.GetButtonTechTreeItemFromSOTechTreeItemId(soTechTreeItem->id);
  const bool bought = button && (currency == CurrencyType::HardCurrency ? button->BuyTechnologyWithHardCurrency()
                                                                        : button->BuyTechnologyWithSoftCurrency());
  if (!bought) {
    CanvasSoundManager::Instance->PlaySoundWrong();
    return;
  }
  // A purchase marks the item as owned before the services answer, so the prices can go at once.
  // The whole tree is then repainted, since the new item may complete the prerequisites of others.
  ActiveButtonsWhenCanBuy();
  manager.RefreshStateAllButtonTechTree();
}

void PanelBuildingTechTreeDescriptionBasic::SetupValues(SOTechTreeItem& item, const SOBuildingCreateCost& cost) {
  shown = cost;
  const SOBuilding& building = *cost.prefabBuilding->soBuilding;
  // Null for a building without a defender, whose attack then shows as 0.
  const SOUnitBattle* defender = building.soUnitBattleInsideBuilding.Get();
  textBuildingName->SetPlainText(building.BuildingName());
  textHealthPoints->SetNumber(building.healthPoints);
  textPopulation->SetNumber(building.quantityMaxPopulationAdd);
  textAttack->SetNumber(defender ? defender->damage : 0);
  textBuildingDescription->SetPlainText(building.BuildingDescription());
  refButtonsBuyCostTechTreeItem->SetupPrices(item);
  OpenPanel();
}

void PanelBuildingTechTreeDescriptionBasic::ButtonMoreInfo() {
  // Nothing has been described until SetupValues has run, so there is nothing to expand.
  if (!shown) return;
  PanelBuildingTechTreeFullDescription::Instance->SetupValues(*shown);
  PanelBuildingTechTreeFullDescription::Instance->OpenPanel();
}

void PanelBuildingTechTreeFullDescription::SetupValues(const SOBuildingCreateCost& cost) {
  const SOBuilding& building = *cost.prefabBuilding->soBuilding;
  const SOUnitBattle* defender = building.soUnitBattleInsideBuilding.Get();
  textBuildingName->SetPlainText(building.BuildingName());
  stats.textHealthPoints->SetNumber(building.healthPoints);
  const auto row = [&](const Ref<UiText>& text, double value, bool decimals) {
    // Combat rows need a defender and a value above 0: a defender without armour gets no armour
    // row. Health belongs to the building itself and is set without this test.
    StatTexts::ShowRow(text, defender && value > 0, Number(value, decimals));
  };
  row(stats.textAttack, defender ? defender->damage : 0, false);
  row(stats.textArmor, defender ? defender->armor : 0, false);
  row(stats.textVisionRange, defender ? defender->visionRange : 0, false);
  row(stats.textAttackRange, defender ? defender->attackRange : 0, false);
  // The text is built even when the row stays hidden, so the defender is tested a second time
  // before it is read. An accuracy of 0.75 shows as 75%.
  StatTexts::ShowRow(stats.textAccuracy, defender && defender->accuracy > 0,
                     defender ? fmt::format("{}%", std::llround(defender->accuracy * 100)) : "");
  row(stats.textDamageRadius, defender ? defender->damagerMakerRadius : 0, true);
  row(stats.textAttackReloadTime, defender ? defender->attackReloadTime : 0, true);
}

void PanelTechnologyTechTreeDescriptionBasic::SetupValues(SOTechTreeItem& item, const SOTechnology& technology) {
  imagePreview->sprite = technology.spriteTechnology;
  // White leaves the sprite as it is; an item that battles do not offer yet is tinted grey. A free
  // item counts as available.
  imagePreview->color = item.AvaibleInBattle() ? kWhite : Color{0.42f, 0.44f, 0.48f, 1};
  textTechnologyName->SetPlainText(technology.TechnologyName());
  textTechnologyDescription->SetPlainText(technology.TechnologyDescription());
  refButtonsBuyCostTechTreeItem->SetupPrices(item);
  OpenPanel();
}

void PanelUnitTechTreeDescriptionBasic::SetupValuesWithTechnologies(SOTechTreeItem& item, const SOUnitCreateCost& cost,
                                                                    int generation) {
  shown = cost;
  // Kept as given, without limits, because Generation holds it within the list each time it is
  // used.
  shownGeneration = generation;
  const SOUnitBattle& first = Generation(cost, 0);
  const SOUnitBattle& shownOne = Generation(cost, generation);
  // A technology that raises a unit's generation is described here too: name and text then come
  // from the technology, while the stats remain the unit's. Any other item uses the texts of the
  // unit's first generation.
  const auto* technology = dynamic_cast<const SOTechTreeItemTechnology*>(&item);
  textUnitName->SetPlainText(technology ? technology->soTechnology->TechnologyName() : first.UnitName());
  textUnitDescription->SetPlainText(technology ? technology->soTechnology->TechnologyDescription()
                                               : first.localizedUnitDescription.Get());
  ShowUnitStats(stats, first, shownOne);
  refButtonsBuyCostTechTreeItem->SetupPrices(item);
  OpenPanel();
}

void PanelUnitTechTreeDescriptionBasic::ButtonMoreInfo() {
  if (!shown) return;
  PanelUnitTechTreeFullDescription::Instance->SetupValuesWithTechnologies(*shown, shownGeneration);
  PanelUnitTechTreeFullDescription::Instance->OpenPanel();
}

// Receives no item, so the title is the unit's own name even when the basic panel was headed by a
// technology. It leaves the opening to ButtonMoreInfo, which fills the panel first.
void PanelUnitTechTreeFullDescription::SetupValuesWithTechnologies(const SOUnitCreateCost& cost, int generation) {
  const SOUnitBattle& first = Generation(cost, 0);
  const SOUnitBattle& shownOne = Generation(cost, generation);
  textUnitName->SetPlainText(first.UnitName());
  ShowUnitStats(stats, first, shownOne);
}

}  // namespace varnokast
