#pragma once

#include "game/progression/currencies/currency_type.h"
#include "platform/base/curve.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_color.h"

namespace varnokast {

class SOTechTreeItem;
class SOTechTreeItemBuilding;
class SOTechTreeItemTechnology;
class SOTechTreeItemUnit;
class SOUnitCreateCost;
class UiImage;
class UiRect;
class UiText;

/// An item's button on the tree's canvas. It shows the item's picture, grey until it is owned, its soft price while it
/// can be bought, and a ring while it is selected; a press describes the item and centres the canvas on it. Each kind
/// of item has a kind of button, which knows its picture, its description and its preview.
class ButtonTechTreeItem : public Component {
 public:
  Ref<UiRect> rectTransform;
  Ref<UiImage> imageIconTechTreeItem;
  std::vector<Ref<UiImage>> arrayImagesToSetGrayColor;
  UiColor materialShaderGrayTechTreeItemNotResearched;  ///< the look of those images while the item is not owned
  Ref<UiText> textPrice;  ///< its parent is the price badge
  Ref<SceneObject> goImageSelectedButtonBig;  ///< for an item that can still be bought
  Ref<SceneObject> goImageSelectedButtonSmall;  ///< for an owned or free one
  float timeAnimationFeedbackNeedResearch = 0.25f;  ///< seconds
  Ref<UiImage> imageFeedbackNeedResearch;
  Curve acFeedbackNeedResearch;  ///< the red flash's opacity over its share of the time
  Sprite spriteNoResearched;

  /// The one selected, if any. It stays recorded after a deselection.
  static Ref<ButtonTechTreeItem>& buttonSelected();

  SOTechTreeItem& SoTechTreeItem() const { return *soTechTreeItem; }
  /// Takes the item, which must be of the button's kind, and shows it.
  virtual void SetupTechTreeItem(SOTechTreeItem& item) = 0;
  /// Describes the item, shows it in the preview, centres the canvas on the button and selects it.
  virtual void OpenPanelTechTreeDescription();
  /// Brings the button up to its item's state. A free item becomes owned here once its prerequisites are.
  virtual void SetupStateResearched();
  /// Writes the item's values into the description of its kind, closing the others.
  virtual void Describe() = 0;
  void Select();
  void Deselect();
  void ResearchMySoTechTreeItem();
  /// Flashes red: a prerequisite that is missing.
  void FeedbackNeedResearch();
  /// The purchase on the phone, which the services confirm afterwards. Tells whether it bought.
  bool BuyTechnologyWithSoftCurrency() { return BuyTechnology(CurrencyType::SoftCurrency); }
  bool BuyTechnologyWithHardCurrency() { return BuyTechnology(CurrencyType::HardCurrency); }
  /// Not owned any more, as it was before it was bought.
  void Reset();

 protected:
  /// What the kinds share of setting up: the item, its price, its place and its state.
  void SetupCommon(SOTechTreeItem& item);
  /// Shows the item's model in the preview, if its kind has one.
  virtual void Preview() {}
  /// The picture of the item once it is owned.
  virtual Sprite OwnedIcon() const = 0;

  Ref<SOTechTreeItem> soTechTreeItem;

 private:
  bool BuyTechnology(CurrencyType currency);
  Sequence CouFeedbackResearch();

  AUTHORED(ButtonTechTreeItem, Component,
           (rectTransform, imageIconTechTreeItem, arrayImagesToSetGrayColor,
            materialShaderGrayTechTreeItemNotResearched, textPrice, goImageSelectedButtonBig,
            goImageSelectedButtonSmall, timeAnimationFeedbackNeedResearch, imageFeedbackNeedResearch,
            acFeedbackNeedResearch, spriteNoResearched, OpenPanelTechTreeDescription))
};

/// Unlocks a building.
class ButtonTechTreeItemBuilding : public ButtonTechTreeItem {
 public:
  void SetupTechTreeItem(SOTechTreeItem& item) override;
  void Describe() override;

 private:
  void Preview() override;
  Sprite OwnedIcon() const override;

  Ref<SOTechTreeItemBuilding> refSoTechTreeItemBuilding;

  AUTHORED(ButtonTechTreeItemBuilding, ButtonTechTreeItem, ())
};

/// Unlocks a generation of a unit.
class ButtonTechTreeItemUnit : public ButtonTechTreeItem {
 public:
  void SetupTechTreeItem(SOTechTreeItem& item) override;
  void Describe() override;

 private:
  void Preview() override;
  Sprite OwnedIcon() const override;

  Ref<SOUnitCreateCost> refSOUnitCreateCost;
  Ref<SOTechTreeItemUnit> refSOTechTreeItemUnit;

  AUTHORED(ButtonTechTreeItemUnit, ButtonTechTreeItem, ())
};

/// Unlocks a technology, which may raise a unit's generation.
class ButtonTechTreeItemTechnology : public ButtonTechTreeItem {
 public:
  Ref<SceneObject> imageTechnologyArrowUpAnimation;  ///< shown while it is owned

  void SetupTechTreeItem(SOTechTreeItem& item) override;
  void SetupStateResearched() override;
  void Describe() override;

 private:
  void Preview() override;
  Sprite OwnedIcon() const override;

  Ref<SOUnitCreateCost> refSOUnitCreateCost;  ///< the unit whose generation it raises, if any
  Ref<SOTechTreeItemTechnology> refSOTechTreeItemTechnology;

  AUTHORED(ButtonTechTreeItemTechnology, ButtonTechTreeItem, (imageTechnologyArrowUpAnimation))
};

}  // namespace varnokast
