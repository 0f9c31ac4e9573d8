#pragma once

#include "game/buildings/economy/resource_amounts.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

class UiImage;
class UiText;
struct Sprite;

enum class ButtonPressState { None, Pressed, Exit };

/// The colour of a price that the player can or cannot pay.
constexpr Color PriceColor(bool affordable) { return affordable ? kWhite : Color{0.65f, 0, 0, 1}; }

/// What the buttons for buildings, units and technologies have in common: a picture, three prices, a counter against a
/// limit, and a press that ends as a tap, a hold or a drag.
class OrderButton : public Component, public PointerHandler {
 public:
  Event<> OnButtonPressed;
  Event<> OnButtonPressedHold;

  void OnPointerDown(const Pointer&) override;
  void OnPointerMove(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool KeepsDrag() const override { return true; }

 protected:
  /// False refuses the press.
  virtual bool AcceptPress() { return true; }
  /// Whether it counted as a press.
  virtual bool Tap() = 0;
  /// Opens the description, which the end of the press closes again.
  virtual void Hold() = 0;
  virtual void CloseDescription() = 0;
  /// The finger has clearly moved. True makes it a drag.
  virtual bool BeginDrag() { return false; }

  void OnEnable() override { ShowOwnColor(); }
  void OnDisable() override;

  void ShowIcon(const Sprite& icon);
  void ShowPrice(ResourceAmounts amounts);
  /// A limit of 0 is none.
  void ShowQuantity(int quantity, int limit);
  /// Shakes the counter.
  void FlashLimit();

  Ref<UiImage> imageIcon;
  Ref<UiText> textQuantityRestriction;
  LocalizedText localizedStringInsufficientResources;
  ButtonPressState pressState = ButtonPressState::None;

 private:
  void OnUpdate() override;
  void EndDescription();
  void ShowOwnColor();

  // Each has a row of its own, which is hidden for a price of 0.
  Ref<UiText> textWoodCost;
  Ref<UiText> textGoldCost;
  Ref<UiText> textFoodCost;

  ResourceAmounts price;
  float timeButtonPressed = 0;
  float amountFingerMovementOverButton = 0;  ///< pixels
  bool canShowDescription = false;
  bool describing = false;

  AUTHORED(OrderButton, Component,
           (OnButtonPressed, OnButtonPressedHold, imageIcon, textQuantityRestriction,
            localizedStringInsufficientResources, textWoodCost, textGoldCost, textFoodCost))
};

}  // namespace varnokast
