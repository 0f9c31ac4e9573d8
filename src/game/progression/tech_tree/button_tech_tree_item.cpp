#include "game/progression/tech_tree/button_tech_tree_item.h"

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/progression/tech_tree/panel_tech_tree.h"
#include "game/progression/tech_tree/so_tech_tree_item.h"
#include "game/progression/tech_tree/tech_tree_descriptions.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

const Color kNotOwned{0.42f, 0.44f, 0.48f, 1};

}  // namespace

Ref<ButtonTechTreeItem>& ButtonTechTreeItem::buttonSelected() {
  static PerRuntime<Ref<ButtonTechTreeItem>> selected;
  return *selected;
}

void ButtonTechTreeItem::SetupTechTreeItem(SOTechTreeItem& item) {
  soTechTreeItem = item;
  textPrice->SetNumber(item.priceSoftCurrency);
  rectTransform->at = item.positionCanvas;
  SetupStateResearched();
}

void ButtonTechTreeItem::SetupStateResearched() {
  SOTechTreeItem& item = *soTechTreeItem;
  if (item.initiallyResearched) item.researched = item.PrerequisitesResearched();
  textPrice->GetObject().Parent()->SetActive(!item.AvaibleInBattle());
  for (const Ref<UiImage>& image : arrayImagesToSetGrayColor) image->color = item.researched ? kWhite : kNotOwned;
  const bool hidden = !item.researched && spriteNoResearched.kind != Sprite::Kind::None;
  imageIconTechTreeItem->sprite = hidden ? spriteNoResearched : OwnedIcon();
  imageIconTechTreeItem->color = item.researched ? kWhite : kNotOwned;
  const auto* technology = dynamic_cast<const SOTechTreeItemTechnology*>(&item);
  imageTechnologyArrowUpAnimation->SetActive(technology && item.researched);
}

Sprite ButtonTechTreeItem::OwnedIcon() const {
  if (const auto* building = dynamic_cast<const SOTechTreeItemBuilding*>(soTechTreeItem.Get())) {
    return building->soBuildingCreateCost->icon;
  }
  if (const auto* unit = dynamic_cast<const SOTechTreeItemUnit*>(soTechTreeItem.Get())) {
    return unit->soUnitCreateCost->icon;
  }
  if (const auto* technology = dynamic_cast<const SOTechTreeItemTechnology*>(soTechTreeItem.Get())) {
    return technology->soTechnology->spriteTechnology;
  }
  return spriteNoResearched;
}

void ButtonTechTreeItem::OpenPanelTechTreeDescription() {
  DescribeTechTreeItem(*soTechTreeItem);
  PanelTechTree::Instance->CenterScrollViewToRectTransform(*rectTransform);
  Select();
}

void ButtonTechTreeItem::Select() {
  const bool owned = soTechTreeItem->AvaibleInBattle();
  goImageSelectedButtonSmall->SetActive(owned);
  goImageSelectedButtonBig->SetActive(!owned);
  GetObject().SetLocalScale(Vec3(1));
  PunchScale(GetObject(), 0.25f, 0.25f, 3);
  Ref<ButtonTechTreeItem>& selected = buttonSelected();
  if (selected && selected.Get() != this) selected->Deselect();
  selected = this;
}

void ButtonTechTreeItem::Deselect() {
  goImageSelectedButtonBig->SetActive(false);
  goImageSelectedButtonSmall->SetActive(false);
}

void ButtonTechTreeItem::ResearchMySoTechTreeItem() {
  soTechTreeItem->researched = true;
  goImageSelectedButtonBig->SetActive(false);
  Select();
}

void ButtonTechTreeItem::FeedbackNeedResearch() { StartSequence(CouFeedbackResearch()); }

Sequence ButtonTechTreeItem::CouFeedbackResearch() {
  constexpr float kStrength = 8;
  constexpr int kVibrato = 15;
  ShakePosition(GetObject(), timeAnimationFeedbackNeedResearch, kStrength, kVibrato);
  for (float elapsed = 0; elapsed < timeAnimationFeedbackNeedResearch; elapsed += Time::Delta()) {
    const float fading = 1 - elapsed / timeAnimationFeedbackNeedResearch;
    imageFeedbackNeedResearch->color = Color{0.85f, 0, 0, 0.8f * fading};
    co_await NextFrame();
  }
  imageFeedbackNeedResearch->color = Color{0, 0, 0, 0};
}

}  // namespace varnokast
