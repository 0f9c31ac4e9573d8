/*
 * Ties a tree item's data to its button: a kind's SetupTechTreeItem stores its typed references,
 * then SetupCommon places the button and SetupStateResearched paints it, calling back into the
 * kind for the picture and the preview. A purchase checks ownership, prerequisites and balance in
 * that order, then hands the item to ManageTechTreeEmpire, takes the price and marks the item as
 * owned before the services have replied. The manager undoes both if they refuse. Ownership lives
 * in the item, not in the button, and the selection is one static reference shared by the kinds.
 */
#include "game/progression/tech_tree/button_tech_tree_item.h"

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/currencies/panel_buy_soft_hard_currency.h"
#include "game/progression/tech_tree/manage_tech_tree_empire.h"
#include "game/progression/tech_tree/panel_tech_tree.h"
#include "game/progression/tech_tree/preview_object_3d_tech_tree.h"
#include "game/progression/tech_tree/so_tech_tree_item.h"
#include "game/progression/tech_tree/tech_tree_descriptions.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

Ref<ButtonTechTreeItem>& ButtonTechTreeItem::buttonSelected() {
  static PerRuntime<Ref<ButtonTechTreeItem>> selected;
  return *selected;
}

// The kind's own references must be set before this runs, because SetupStateResearched calls
// OwnedIcon and, for the selected button, Preview, and both read them.
void ButtonTechTreeItem::SetupCommon(SOTechTreeItem& item) {
  soTechTreeItem = item;
  textPrice->SetNumber(item.priceSoftCurrency);
  rectTransform->at = item.positionCanvas;
  SetupStateResearched();
}

void ButtonTechTreeItem::SetupStateResearched() {
  SOTechTreeItem& item = *soTechTreeItem;
  // A free item's flag is worked out afresh from its prerequisites, so it can also fall back to
  // false. This comes first because the colour, the picture and the preview below depend on it.
  if (item.initiallyResearched) item.researched = item.PrerequisitesResearched();
  textPrice->GetObject().Parent()->SetActive(!item.AvaibleInBattle());
  const UiColor look = item.researched ? UiColor(kWhite) : materialShaderGrayTechTreeItemNotResearched;
  for (const Ref<UiImage>& image : arrayImagesToSetGrayColor) image->color = look;
  // The preview was drawn for the old state, so the selected button draws it again in case its
  // item has just changed hands.
  if (buttonSelected().Get() == this) Preview();
  // Without a picture for the unowned state, the owned one is used and the grey look alone tells
  // them apart.
  imageIconTechTreeItem->sprite = !item.researched && spriteNoResearched ? spriteNoResearched : OwnedIcon();
  imageIconTechTreeItem->color = look;
}

void ButtonTechTreeItem::OpenPanelTechTreeDescription() {
  Describe();
  Preview();
  PanelTechTree::Instance->CenterScrollViewToRectTransform(*rectTransform);
  Select();
}

void ButtonTechTreeItem::Select() {
  const bool owned = soTechTreeItem->AvaibleInBattle();
  goImageSelectedButtonSmall->SetActive(owned);
  goImageSelectedButtonBig->SetActive(!owned);
  // A second press can come while the last punch is still running; starting again from 1 keeps the
  // scale from drifting.
  GetObject().SetLocalScale(Vec3(1));
  PunchScale(GetObject(), 0.25f, 0.25f, 3);
  Ref<ButtonTechTreeItem>& selected = buttonSelected();
  // Pressing the selected button again must not deselect it, or the ring just switched on would go
  // out.
  if (selected && selected.Get() != this) selected->Deselect();
  selected = this;
}

void ButtonTechTreeItem::Deselect() {
  goImageSelectedButtonBig->SetActive(false);
  goImageSelectedButtonSmall->SetActive(false);
}

// Updates the flag and swaps the big ring for the small one. The colours, the picture and the
// price badge wait for SetupStateResearched.
void ButtonTechTreeItem::ResearchMySoTechTreeItem() {
  soTechTreeItem->researched = true;
  goImageSelectedButtonBig->SetActive(false);
  Select();
}

// A free item whose prerequisites are owned becomes owned again at once, since
// SetupStateResearched recomputes its flag.
void ButtonTechTreeItem::Reset() {
  soTechTreeItem->researched = false;
  SetupStateResearched();
}

void ButtonTechTreeItem::FeedbackNeedResearch() { StartSequence(CouFeedbackResearch()); }

Sequence ButtonTechTreeItem::CouFeedbackResearch() {
  constexpr float kStrength = 8;
  constexpr int kVibrato = 15;
  ShakePosition(GetObject(), timeAnimationFeedbackNeedResearch, kStrength, kVibrato);
  // A time of zero skips the loop, and with it the division. The last step can pass the end of the
  // curve: at 0.1 s a frame, 0.25 s gives shares of 0.4, 0.8 and 1.2.
  for (float elapsed = 0; elapsed < timeAnimationFeedbackNeedResearch;) {
    elapsed += Time::Delta();
    const float opacity = acFeedbackNeedResearch.Evaluate(elapsed / timeAnimationFeedbackNeedResearch);
    imageFeedbackNeedResearch->color = Color{0.85f, 0, 0, opacity};
    co_await NextFrame();
  }
  // The curve need not end at zero, so the overlay is made transparent explicitly.
  imageFeedbackNeedResearch->color = Color{0, 0, 0, 0};
}

bool ButtonTechTreeItem::BuyTechnology(CurrencyType currency) {
  SOTechTreeItem& item = *soTechTreeItem;
  ManageTechTreeEmpire& manager = *ManageTechTreeEmpire::Instance;
  // Bought already, or free: the price buttons do not show, and nothing is taken twice.
  if (item.AvaibleInBattle()) return false;
  // The loop goes through the whole list instead of stopping at the first gap, so that the missing
  // prerequisites flash together. One without a button still blocks the purchase, but has nothing
  // to flash.
  bool missing = false;
  for (const Ref<SOTechTreeItem>& prerequisite : item.arrayItemsResearchedRequired) {
    if (prerequisite->researched) continue;
    missing = true;
    if (ButtonTechTreeItem* button = manager.GetButtonTechTreeItemFromSOTechTreeItemId(prerequisite->id)) {
      button->FeedbackNeedResearch();
    }
  }
  if (missing) return false;
  EconomyManager& economy = *EconomyManager::Instance;
  const bool hard = currency == CurrencyType::HardCurrency;
  const int price = hard ? item.priceHardCurrency : item.priceSoftCurrency;
  if (!(hard ? economy.HaveThisQuantityHardCoin(price) : economy.HaveThisQuantitySoftCoin(price))) {
    // The shortfall is what the panel is told: a price of 500 with 320 held gives 180. The price
    // is widened to 64 bits so that the subtraction is not done in int.
    const int missingAmount = static_cast<int>(int64_t{price} - economy.QuantityOf(currency));
    hard ? PanelEnoughHardCurrency::Instance->Setup(missingAmount)
         : PanelEnoughSoftCurrency::Instance->Setup(missingAmount);
    return false;
  }
  // The manager lists the purchase as awaiting an answer before the item is marked as owned, so a
  // save made meanwhile leaves it out. True is returned without waiting for that answer; a refusal
  // later takes the item back and returns the price.
  manager.CloudCodeBuyTechTreeItem(item, currency);
  hard ? economy.ConsumeThisQuantityHardCoin(price) : economy.ConsumeThisQuantitySoftCoin(price);
  ResearchMySoTechTreeItem();
  return true;
}

void ButtonTechTreeItemBuilding::SetupTechTreeItem(SOTechTreeItem& item) {
  // An item of another kind makes the cast throw std::bad_cast here, before the button has taken
  // it.
  refSoTechTreeItemBuilding = &dynamic_cast<SOTechTreeItemBuilding&>(item);
  SetupCommon(item);
}

Sprite ButtonTechTreeItemBuilding::OwnedIcon() const { return refSoTechTreeItemBuilding->soBuildingCreateCost->icon; }

void ButtonTechTreeItemBuilding::Describe() {
  CloseAllPanelsDescription(ExcludePanelFromClose::PanelBuildingTechTreeDescriptionBasic);
  PanelBuildingTechTreeDescriptionBasic::Instance->SetupValues(*soTechTreeItem,
                                                               *refSoTechTreeItemBuilding->soBuildingCreateCost);
}

void ButtonTechTreeItemBuilding::Preview() {
  if (!PreviewObject3DTechTree::Instance) return;
  // A free building shows unblocked even while its prerequisites are missing, unlike a free unit.
  PreviewObject3DTechTree::Instance->SetupBuildingPreview(*refSoTechTreeItemBuilding->soBuildingCreateCost,
                                                          !soTechTreeItem->AvaibleInBattle());
}

void ButtonTechTreeItemUnit::SetupTechTreeItem(SOTechTreeItem& item) {
  refSOTechTreeItemUnit = &dynamic_cast<SOTechTreeItemUnit&>(item);
  // Kept apart from the item because OwnedIcon, Describe and Preview all read it; it must be set
  // before SetupCommon reaches them.
  refSOUnitCreateCost = refSOTechTreeItemUnit->soUnitCreateCost;
  SetupCommon(item);
}

Sprite ButtonTechTreeItemUnit::OwnedIcon() const { return refSOUnitCreateCost->icon; }

void ButtonTechTreeItemUnit::Describe() {
  CloseAllPanelsDescription(ExcludePanelFromClose::PanelUnitTechTreeDescriptionBasic);
  PanelUnitTechTreeDescriptionBasic::Instance->SetupValuesWithTechnologies(*soTechTreeItem, *refSOUnitCreateCost,
                                                                           refSOTechTreeItemUnit->indexGeneration);
}

void ButtonTechTreeItemUnit::Preview() {
  // A free unit shows blocked too until it is owned.
  if (!PreviewObject3DTechTree::Instance) return;
  PreviewObject3DTechTree::Instance->SetupUnitPreview(*refSOUnitCreateCost, refSOTechTreeItemUnit->indexGeneration,
                                                      !soTechTreeItem->researched);
}

void ButtonTechTreeItemTechnology::SetupTechTreeItem(SOTechTreeItem& item) {
  refSOTechTreeItemTechnology = &dynamic_cast<SOTechTreeItemTechnology&>(item);
  // May be null: Describe then turns to the technology's own panel and Preview does nothing.
  refSOUnitCreateCost = refSOTechTreeItemTechnology->SoUnitCreateCost;
  SetupCommon(item);
}

void ButtonTechTreeItemTechnology::SetupStateResearched() {
  // The base goes first because it may change a free item's flag, which the arrow then reads.
  ButtonTechTreeItem::SetupStateResearched();
  imageTechnologyArrowUpAnimation->SetActive(soTechTreeItem->researched);
}

// The picture is the technology's even when the item raises a unit, so soTechnology is needed in
// both cases.
Sprite ButtonTechTreeItemTechnology::OwnedIcon() const {
  return refSOTechTreeItemTechnology->soTechnology->spriteTechnology;
}

void ButtonTechTreeItemTechnology::Describe() {
  // With a unit, the unit's panel is filled for the generation this item leads to. The panel kept
  // open must be the one filled next, so the two branches exclude different ones.
  if (refSOUnitCreateCost) {
    CloseAllPanelsDescription(ExcludePanelFromClose::PanelUnitTechTreeDescriptionBasic);
    PanelUnitTechTreeDescriptionBasic::Instance->SetupValuesWithTechnologies(
        *soTechTreeItem, *refSOUnitCreateCost, refSOTechTreeItemTechnology->unitLevelGeneration);
  } else {
    CloseAllPanelsDescription(ExcludePanelFromClose::PanelTechnologyTechTreeDescriptionBasic);
    PanelTechnologyTechTreeDescriptionBasic::Instance->SetupValues(*soTechTreeItem,
                                                                   *refSOTechTreeItemTechnology->soTechnology);
  }
}

void ButtonTechTreeItemTechnology::Preview() {
  if (!refSOUnitCreateCost || !PreviewObject3DTechTree::Instance) return;
  PreviewObject3DTechTree::Instance->SetupUnitPreview(
      *refSOUnitCreateCost, refSOTechTreeItemTechnology->unitLevelGeneration, !soTechTreeItem->AvaibleInBattle());
}

}  // namespace varnokast
