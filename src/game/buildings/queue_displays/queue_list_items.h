#pragma once

// The entries of the HUD's production list.

#include "platform/scene/component.h"

namespace varnokast {

class UiImage;
class UiRect;
class UiText;
struct Sprite;

class BuildingQueueUnit : public Component {
 public:
  void SetIcon(const Sprite& icon);
  /// It is shown only while there are any, and its number only from two.
  void SetQuantity(int quantity);
  void RestartCountdown(float seconds);

 private:
  Ref<UiText> textQuantityUnitsInQueue;
  Ref<UiImage> imageIconUnitCreationCost;
  Ref<UiImage> imageTimeQueue;

  AUTHORED(BuildingQueueUnit, Component, (textQuantityUnitsInQueue, imageIconUnitCreationCost, imageTimeQueue))
};

/// Mirrors the count-down above the building, and ends with it.
class BuildingQueueTechnology : public Component {
 public:
  void Setup(const Sprite& icon, UiImage& ownersTime);

 private:
  void OnUpdate() override;

  Ref<UiImage> imageIconTechnology;
  Ref<UiImage> imageTimeQueue;
  Ref<UiImage> imageTimeQueueOwner;

  AUTHORED(BuildingQueueTechnology, Component, (imageIconTechnology, imageTimeQueue))
};

/// An arrow that keeps rising through whatever clips it.
class ArrowUpAnimation : public Component {
 private:
  void OnUpdate() override;

  float speedMovement = 90;  ///< points a second
  Ref<UiRect> rectTransform;

  AUTHORED(ArrowUpAnimation, Component, (speedMovement, rectTransform))
};

}  // namespace varnokast
