#pragma once

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class SOTechTreeItem;
class UiImage;
class UiRect;
class UiText;

/// An item's button on the tree's canvas. It shows the item's picture, grey until it is owned, its soft price while it
/// can be bought, and a ring while it is selected; a press describes the item and centres the canvas on it.
class ButtonTechTreeItem : public Component {
 public:
  Ref<UiRect> rectTransform;
  Ref<UiImage> imageIconTechTreeItem;
  std::vector<Ref<UiImage>> arrayImagesToSetGrayColor;
  Ref<UiText> textPrice;  ///< its parent is the price badge
  Ref<SceneObject> goImageSelectedButtonBig;  ///< for an item that can still be bought
  Ref<SceneObject> goImageSelectedButtonSmall;  ///< for an owned or free one
  Ref<SceneObject> imageTechnologyArrowUpAnimation;  ///< shown on an owned technology
  float timeAnimationFeedbackNeedResearch = 0.25f;  ///< seconds
  Ref<UiImage> imageFeedbackNeedResearch;
  Sprite spriteNoResearched;

  /// The one selected, if any. It stays recorded after a deselection.
  static Ref<ButtonTechTreeItem>& buttonSelected();

  SOTechTreeItem& SoTechTreeItem() const { return *soTechTreeItem; }
  void SetupTechTreeItem(SOTechTreeItem& item);
  /// Brings the button up to its item's state. A free item becomes owned here once its prerequisites are.
  void SetupStateResearched();
  /// Describes the item and selects its button.
  void OpenPanelTechTreeDescription();
  void Select();
  void Deselect();
  void ResearchMySoTechTreeItem();
  /// Flashes red: a prerequisite that is missing.
  void FeedbackNeedResearch();

 private:
  Sprite OwnedIcon() const;
  Sequence CouFeedbackResearch();

  Ref<SOTechTreeItem> soTechTreeItem;

  AUTHORED(ButtonTechTreeItem, Component,
           (rectTransform, imageIconTechTreeItem, arrayImagesToSetGrayColor, textPrice, goImageSelectedButtonBig,
            goImageSelectedButtonSmall, imageTechnologyArrowUpAnimation, timeAnimationFeedbackNeedResearch,
            imageFeedbackNeedResearch, spriteNoResearched, OpenPanelTechTreeDescription))
};

}  // namespace varnokast
