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

const SOUnitBattle& Generation(const SOUnitCreateCost& cost, int generation) {
  const std::vector<Ref<SOUnitBattle>>& generations = cost.prefabUnit->arraySoUnitBattlePerGeneration;
  return *generations.at(std::clamp<size_t>(generation, 0, generations.size() - 1));
}

/// Shows a stat in its row, and the row only where the stat applies.
void ShowRow(UiText& text, bool applies, const std::string& shown) {
  text.GetObject().Parent()->SetActive(applies);
  if (applies) text.SetText(shown);
}

std::string Number(double value, bool decimals) {
  return decimals ? fmt::format("{:.2f}", value) : fmt::format("{}", std::llround(value));
}

}  // namespace

std::string StatWithGain(double base, double gain, bool decimals, bool percent) {
  const std::string shown = percent ? "%" + Number(base, true) : Number(base, decimals);
  if (std::abs(gain) < 1e-6) return shown;
  const std::string change = Number(gain, decimals || percent);
  return gain > 0 ? fmt::format("{} <color=green>+{}", shown, change) : fmt::format("{} <color=red>{}", shown, change);
}

void CloseAllPanelsDescription(ExcludePanelFromClose kept) {
  using enum ExcludePanelFromClose;
  const auto close = [&](Panel* panel, ExcludePanelFromClose which) {
    if (panel && which != kept && (panel->IsOpen() || panel->IsOpening()) && !panel->IsClosing()) panel->ClosePanel();
  };
  close(PanelBuildingTechTreeDescriptionBasic::Instance.Get(), PanelBuildingTechTreeDescriptionBasic);
  close(PanelUnitTechTreeDescriptionBasic::Instance.Get(), PanelUnitTechTreeDescriptionBasic);
  close(PanelTechnologyTechTreeDescriptionBasic::Instance.Get(), PanelTechnologyTechTreeDescriptionBasic);
}

bool AnyPanelDescriptionShown() {
  return std::ranges::any_of(
      std::initializer_list<Panel*>{PanelBuildingTechTreeDescriptionBasic::Instance.Get(),
                                    PanelUnitTechTreeDescriptionBasic::Instance.Get(),
                                    PanelTechnologyTechTreeDescriptionBasic::Instance.Get()},
      [](Panel* panel) { return panel && (panel->IsOpen() || panel->IsOpening()) && !panel->IsClosing(); });
}

void ButtonsBuyCostTechTreeItem::SetupPrices(SOTechTreeItem& item) {
  soTechTreeItem = item;
  textCoinsPrice->SetNumber(item.priceSoftCurrency);
  textDiamonsPrice->SetNumber(item.priceHardCurrency);
  GetObject().SetActive(!item.AvaibleInBattle());
}

void ButtonsBuyCostTechTreeItem::ActiveButtonsWhenCanBuy() { GetObject().SetActive(!soTechTreeItem->researched); }

void ButtonsBuyCostTechTreeItem::Buy(CurrencyType currency) {
  ManageTechTreeEmpire& manager = *ManageTechTreeEmpire::Instance;
  ButtonTechTreeItem* button = manager.GetButtonTechTreeItemFromSOTechTreeItemId(soTechTreeItem->id);
  const bool bought = button && (currency == CurrencyType::HardCurrency ? button->BuyTechnologyWithHardCurrency()
                                                                        : button->BuyTechnologyWithSoftCurrency());
  if (!bought) {
    CanvasSoundManager::Instance->PlaySoundWrong();
    return;
  }
  ActiveButtonsWhenCanBuy();
  manager.RefreshStateAllButtonTechTree();
}

void PanelBuildingTechTreeDescriptionBasic::SetupValues(SOTechTreeItem& item, const SOBuildingCreateCost& cost) {
  shown = cost;
  const SOBuilding& building = *cost.prefabBuilding->soBuilding;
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
  if (!shown) return;
  PanelBuildingTechTreeFullDescription::Instance->SetupValues(*shown);
  PanelBuildingTechTreeFullDescription::Instance->OpenPanel();
}

void PanelBuildingTechTreeFullDescription::SetupValues(const SOBuildingCreateCost& cost) {
  const SOBuilding& building = *cost.prefabBuilding->soBuilding;
  const SOUnitBattle* defender = building.soUnitBattleInsideBuilding.Get();
  textBuildingName->SetPlainText(building.BuildingName());
  textHealthPoints->SetNumber(building.healthPoints);
  const auto row = [&](UiText& text, double value, bool decimals) {
    ShowRow(text, defender && value > 0, Number(value, decimals));
  };
  row(*textAttack, defender ? defender->damage : 0, false);
  row(*textArmor, defender ? defender->armor : 0, false);
  row(*textVisionRange, defender ? defender->visionRange : 0, false);
  row(*textAttackRange, defender ? defender->attackRange : 0, false);
  ShowRow(*textAccuracy, defender && defender->accuracy > 0,
          defender ? fmt::format("{}%", std::llround(defender->accuracy * 100)) : "");
  row(*textDamageRadius, defender ? defender->damagerMakerRadius : 0, true);
  row(*textAttackReloadTime, defender ? defender->attackReloadTime : 0, true);
}

void PanelTechnologyTechTreeDescriptionBasic::SetupValues(SOTechTreeItem& item, const SOTechnology& technology) {
  imagePreview->sprite = technology.spriteTechnology;
  imagePreview->color = item.AvaibleInBattle() ? kWhite : Color{0.42f, 0.44f, 0.48f, 1};
  textTechnologyName->SetPlainText(technology.TechnologyName());
  textTechnologyDescription->SetPlainText(technology.TechnologyDescription());
  refButtonsBuyCostTechTreeItem->SetupPrices(item);
  OpenPanel();
}

void PanelUnitTechTreeDescriptionBasic::SetupValuesWithTechnologies(SOTechTreeItem& item, const SOUnitCreateCost& cost,
                                                                    int generation) {
  shown = cost;
  shownGeneration = generation;
  const SOUnitBattle& first = Generation(cost, 0);
  const SOUnitBattle& shownOne = Generation(cost, generation);
  const auto* technology = dynamic_cast<const SOTechTreeItemTechnology*>(&item);
  textUnitName->SetPlainText(technology ? technology->soTechnology->TechnologyName() : first.UnitName());
  textUnitDescription->SetPlainText(technology ? technology->soTechnology->TechnologyDescription()
                                               : first.localizedUnitDescription.Get());
  textHealthPoints->SetText(StatWithGain(first.healthPoints, shownOne.healthPoints - first.healthPoints, false));
  textAttack->SetText(StatWithGain(first.damage, shownOne.damage - first.damage, false));
  textArmor->SetText(StatWithGain(first.armor, shownOne.armor - first.armor, false));
  textVisionRange->SetText(StatWithGain(first.visionRange, shownOne.visionRange - first.visionRange, false));
  textAttackRange->SetText(StatWithGain(first.attackRange, shownOne.attackRange - first.attackRange, false));
  textSpeed->SetText(StatWithGain(first.speed, shownOne.speed - first.speed, true));
  refButtonsBuyCostTechTreeItem->SetupPrices(item);
  OpenPanel();
}

void PanelUnitTechTreeDescriptionBasic::ButtonMoreInfo() {
  if (!shown) return;
  PanelUnitTechTreeFullDescription::Instance->SetupValuesWithTechnologies(*shown, shownGeneration);
  PanelUnitTechTreeFullDescription::Instance->OpenPanel();
}

void PanelUnitTechTreeFullDescription::SetupValuesWithTechnologies(const SOUnitCreateCost& cost, int generation) {
  const SOUnitBattle& first = Generation(cost, 0);
  const SOUnitBattle& shownOne = Generation(cost, generation);
  textUnitName->SetPlainText(first.UnitName());
  textHealthPoints->SetText(StatWithGain(first.healthPoints, shownOne.healthPoints - first.healthPoints, false));
  textAttack->SetText(StatWithGain(first.damage, shownOne.damage - first.damage, false));
  textArmor->SetText(StatWithGain(first.armor, shownOne.armor - first.armor, false));
  textVisionRange->SetText(StatWithGain(first.visionRange, shownOne.visionRange - first.visionRange, false));
  textAttackRange->SetText(StatWithGain(first.attackRange, shownOne.attackRange - first.attackRange, false));
  textAccuracy->SetText(StatWithGain(first.accuracy * 100, (shownOne.accuracy - first.accuracy) * 100, true, true));
  textSpeed->SetText(StatWithGain(first.speed, shownOne.speed - first.speed, true));
  textDamageRadius->SetText(
      StatWithGain(first.damagerMakerRadius, shownOne.damagerMakerRadius - first.damagerMakerRadius, true));
  textAttackReloadTime->SetText(
      StatWithGain(first.attackReloadTime, shownOne.attackReloadTime - first.attackReloadTime, true));
}

}  // namespace varnokast
