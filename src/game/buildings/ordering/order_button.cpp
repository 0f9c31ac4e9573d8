/*
 * Turns the touches on an order button into a tap, a hold or a drag, and colours its prices by
 * what the player can pay. A press starts in OnPointerDown if AcceptPress agrees, and pressState
 * carries it from there. OnUpdate runs the timer of the hold, so a finger that rests still gets
 * its description. Subclasses supply the actions.
 */
#include "game/buildings/ordering/order_button.h"

#include "game/battle_ui/hud/alarm.h"
#include "game/battle_ui/local_battle.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/ordering/local_player.h"
#include "game/world/team_color.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

constexpr float kHoldSeconds = 0.25f;
constexpr float kDragPixels = 15;

void ShowOnePrice(UiText& text, int16_t amount) {
  text.SetNumber(amount);
  text.GetObject().Parent()->SetActive(amount > 0);
}

}  // namespace

void OrderButton::ShowIcon(const Sprite& icon) {
  imageIcon->sprite = icon;
  ShowOwnColor();
}

void OrderButton::ShowOwnColor() {
  // The pictures are of the player's own buildings and people, so they wear his colour, which may come after them.
  if (imageIcon && TeamColor::Instance && LocalPlayerIsInBattle()) imageIcon->teamColor = LocalTeamColor();
}

void OrderButton::ShowPrice(ResourceAmounts amounts) {
  price = amounts;
  ShowOnePrice(*textWoodCost, price.wood);
  ShowOnePrice(*textGoldCost, price.gold);
  ShowOnePrice(*textFoodCost, price.food);
}

void OrderButton::ShowQuantity(int quantity, int limit) {
  textQuantityRestriction->SetText(limit == 0 ? std::to_string(quantity)
                                              : fmt::format("{0}/<size=80%>{1}", quantity, limit));
}

void OrderButton::FlashLimit() {
  // A shake that is still running is stopped first, so that quick refusals do not animate the
  // counter twice at once.
  StopAllSequences();
  StartSequence(ShakeAndBlink(textQuantityRestriction));
}

void OrderButton::OnUpdate() {
  if (!LocalPlayerIsInBattle()) return;
  const ResourceAmounts stocks = LocalResources().Stocks();
  textWoodCost->color = PriceColor(stocks.wood >= price.wood);
  textGoldCost->color = PriceColor(stocks.gold >= price.gold);
  textFoodCost->color = PriceColor(stocks.food >= price.food);

  if (pressState != ButtonPressState::Pressed || !canShowDescription) return;
  timeButtonPressed += Time::Delta();
  if (timeButtonPressed < kHoldSeconds) return;
  // Leaving Pressed keeps the hold from firing again on the next update, and the release from
  // counting as a tap.
  pressState = ButtonPressState::None;
  describing = true;
  Hold();
  OnButtonPressedHold.Raise();
}

void OrderButton::OnPointerDown(const Pointer&) {
  amountFingerMovementOverButton = timeButtonPressed = 0;
  canShowDescription = true;
  pressState = LocalPlayerIsInBattle() && AcceptPress() ? ButtonPressState::Pressed : ButtonPressState::None;
}

void OrderButton::OnPointerMove(const Pointer& pointer) {
  if (pressState != ButtonPressState::Pressed) return;
  // This adds up the path and not the distance from the start: 8 pixels to the right and 8 back
  // make 16, which passes the limit of 15.
  amountFingerMovementOverButton += Length(pointer.delta);
  if (amountFingerMovementOverButton < kDragPixels) return;
  // From here on the press cannot become a hold. If BeginDrag declines, the state stays Pressed,
  // so a release still taps and the next movement asks again.
  canShowDescription = false;
  if (BeginDrag()) pressState = ButtonPressState::Exit;
}

void OrderButton::OnPointerUp(const Pointer& pointer) {
  EndDescription();
  // After a hold the state is None and after a drag Exit, so neither counts as a tap. It is
  // cleared before Tap runs.
  const bool tapped = std::exchange(pressState, ButtonPressState::None) == ButtonPressState::Pressed;
  if (tapped && !pointer.cancelled && Tap()) OnButtonPressed.Raise();
}

void OrderButton::OnDisable() {
  pressState = ButtonPressState::None;
  EndDescription();
}

void OrderButton::EndDescription() {
  if (std::exchange(describing, false)) CloseDescription();
}

}  // namespace varnokast
