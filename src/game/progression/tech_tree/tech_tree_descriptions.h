#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/progression/currencies/currency_type.h"
#include "game/units/view/stat_texts.h"

namespace varnokast {

class SOBuildingCreateCost;
class SOTechnology;
class SOTechTreeItem;
class SOUnitCreateCost;
class UiButton;
class UiImage;
class UiText;

enum class ExcludePanelFromClose {
  None = 0,
  PanelBuildingTechTreeDescriptionBasic = 1,
  PanelUnitTechTreeDescriptionBasic = 2,
  PanelTechnologyTechTreeDescriptionBasic = 4,
};

/// Closes the basic descriptions that are open or opening, but the one named.
void CloseAllPanelsDescription(ExcludePanelFromClose kept);
/// Whether a basic description is open or opening.
bool AnyPanelDescriptionShown();

/// The two prices of an item, each a button that buys it. Shown only while it is for sale.
class ButtonsBuyCostTechTreeItem : public Component {
 public:
  Ref<UiText> textCoinsPrice;
  Ref<UiText> textDiamonsPrice;

  void SetupPrices(SOTechTreeItem& item);
  void BuyWithSoftCurrency() { Buy(CurrencyType::SoftCurrency); }
  void BuyWithHardCurrency() { Buy(CurrencyType::HardCurrency); }
  /// Shows them only while the item is not owned.
  void ActiveButtonsWhenCanBuy();

 private:
  void Buy(CurrencyType currency);

  Ref<SOTechTreeItem> soTechTreeItem;

  AUTHORED(ButtonsBuyCostTechTreeItem, Component,
           (textCoinsPrice, textDiamonsPrice, BuyWithSoftCurrency, BuyWithHardCurrency))
};

class PanelBuildingTechTreeDescriptionBasic : public PanelUI<PanelBuildingTechTreeDescriptionBasic> {
 public:
  Ref<UiText> textBuildingName;
  Ref<UiText> textHealthPoints;
  Ref<UiText> textPopulation;
  Ref<UiText> textAttack;
  Ref<UiText> textBuildingDescription;
  Ref<ButtonsBuyCostTechTreeItem> refButtonsBuyCostTechTreeItem;

  void SetupValues(SOTechTreeItem& item, const SOBuildingCreateCost& cost);
  void ButtonMoreInfo();

 private:
  Ref<const SOBuildingCreateCost> shown;

  AUTHORED(PanelBuildingTechTreeDescriptionBasic, PanelUI,
           (textBuildingName, textHealthPoints, textPopulation, textAttack, textBuildingDescription,
            refButtonsBuyCostTechTreeItem, ButtonMoreInfo))
};

class PanelBuildingTechTreeFullDescription : public PanelUI<PanelBuildingTechTreeFullDescription> {
 public:
  Ref<UiText> textBuildingName;
  StatTexts stats;  ///< of the building and its defender, each in a row of its own

  void SetupValues(const SOBuildingCreateCost& cost);

  AUTHORED(PanelBuildingTechTreeFullDescription, PanelUI, (textBuildingName, stats))
};

class PanelTechnologyTechTreeDescriptionBasic : public PanelUI<PanelTechnologyTechTreeDescriptionBasic> {
 public:
  Ref<UiImage> imagePreview;
  Ref<UiText> textTechnologyName;
  Ref<UiText> textTechnologyDescription;
  Ref<ButtonsBuyCostTechTreeItem> refButtonsBuyCostTechTreeItem;

  void SetupValues(SOTechTreeItem& item, const SOTechnology& technology);

  AUTHORED(PanelTechnologyTechTreeDescriptionBasic, PanelUI,
           (imagePreview, textTechnologyName, textTechnologyDescription, refButtonsBuyCostTechTreeItem))
};

/// A unit's stats at a generation, each with what it gains over the first generation.
class PanelUnitTechTreeDescriptionBasic : public PanelUI<PanelUnitTechTreeDescriptionBasic> {
 public:
  Ref<UiText> textUnitName;
  StatTexts stats;  ///< health, attack, armour, ranges and speed
  Ref<UiText> textUnitDescription;
  Ref<ButtonsBuyCostTechTreeItem> refButtonsBuyCostTechTreeItem;

  void SetupValuesWithTechnologies(SOTechTreeItem& item, const SOUnitCreateCost& cost, int generation);
  void ButtonMoreInfo();

 private:
  Ref<const SOUnitCreateCost> shown;
  int shownGeneration = 0;

  AUTHORED(PanelUnitTechTreeDescriptionBasic, PanelUI,
           (textUnitName, stats, textUnitDescription, refButtonsBuyCostTechTreeItem, ButtonMoreInfo))
};

class PanelUnitTechTreeFullDescription : public PanelUI<PanelUnitTechTreeFullDescription> {
 public:
  Ref<UiText> textUnitName;
  StatTexts stats;

  void SetupValuesWithTechnologies(const SOUnitCreateCost& cost, int generation);

  AUTHORED(PanelUnitTechTreeFullDescription, PanelUI, (textUnitName, stats))
};

/// The text of a stat that is `base` and grows by `gain`: green when it grows, red when it shrinks.
std::string StatWithGain(double base, double gain, bool decimals, bool percent = false);

}  // namespace varnokast
