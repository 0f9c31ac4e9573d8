/*
 * Runs a soft and a hard counter toward the balances that EconomyManager holds. The channels are
 * only a signal: Update reads the balance afresh, then either sets the number at once or starts a
 * sequence that closes the gap frame by frame. The shown values are members, so they outlast a
 * sequence and the next count goes on from them. Subscriptions last from OnCreate to OnDestroy, so
 * a hidden counter follows its balance too.
 */
#include "game/progression/currencies/container_soft_hard_quantity_currency.h"

#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/currencies/panel_buy_soft_hard_currency.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

int Balance(bool hard) {
  const EconomyManager& economy = *EconomyManager::Instance;
  return hard ? economy.HardCurrencyQuantity() : economy.SoftCurrencyQuantity();
}

}  // namespace

void ContainerSoftHardQuantityCurrency::OnCreate() {
  seUpdateSoftCoinQuantity->Subscribe({this, &ContainerSoftHardQuantityCurrency::UpdateSoftCoinQuantity});
  seUpdateHardCoinQuantity->Subscribe({this, &ContainerSoftHardQuantityCurrency::UpdateHardCoinQuantity});
}

void ContainerSoftHardQuantityCurrency::OnDestroy() {
  seUpdateSoftCoinQuantity->Unsubscribe({this, &ContainerSoftHardQuantityCurrency::UpdateSoftCoinQuantity});
  seUpdateHardCoinQuantity->Unsubscribe({this, &ContainerSoftHardQuantityCurrency::UpdateHardCoinQuantity});
}

// Raises both channels with the present balances, so a counter that is behind starts to count when
// it comes into view.
void ContainerSoftHardQuantityCurrency::OnEnable() {
  if (EconomyManager::Instance) EconomyManager::Instance->RequestUpdate();
}

void ContainerSoftHardQuantityCurrency::UpdateSoftCoinQuantity(int) { Update(false); }

void ContainerSoftHardQuantityCurrency::UpdateHardCoinQuantity(int) { Update(true); }

void ContainerSoftHardQuantityCurrency::Update(bool hard) {
  UiText& text = hard ? *textHardCurrencyQuantity : *textSoftCurrencyQuantity;
  text.SetEnabled(true);
  // While the object is inactive the shown value jumps to the balance, so no old difference is
  // played when it is shown again.
  if (!GetObject().IsActive()) {
    double& shown = hard ? valueAnimationHardCurrency : valueAnimationSoftCurrency;
    shown = Balance(hard);
    text.SetNumber(Balance(hard));
    return;
  }
  // A sequence that runs already goes on: both move the same shown value.
  StartSequence(hard ? CouAnimationHardCurrency() : CouAnimationSoftCurrency());
}

Sequence ContainerSoftHardQuantityCurrency::CouAnimationSoftCurrency() { return CouAnimationCurrency(false); }

Sequence ContainerSoftHardQuantityCurrency::CouAnimationHardCurrency() { return CouAnimationCurrency(true); }

Sequence ContainerSoftHardQuantityCurrency::CouAnimationCurrency(bool hard) {
  double& shown = hard ? valueAnimationHardCurrency : valueAnimationSoftCurrency;
  UiText& text = hard ? *textHardCurrencyQuantity : *textSoftCurrencyQuantity;
  const auto step = [&] {
    // Takes a share of the gap, so the count slows as it closes in: at 15 and a frame of 0.02 s
    // the share is 0.3, and 100 on its way to 200 goes to 130, then 151. The clamp keeps a long
    // frame from overshooting.
    shown += (Balance(hard) - shown) * Clamp01(animationTime * Time::Delta());
    text.SetNumber(std::llrint(shown));
  };
  // The gap is rounded, so a count ends within half a unit of the balance; the shrinking steps
  // might never meet it exactly.
  int64_t left = std::llrint(Balance(hard) - shown);
  if (left <= -1) {
    // The balance fell: a coin falls out of the icon each frame of the count.
    UiRect* icon = (hard ? transformHardCurrencyIcon : transformSoftCurrencyIcon).Get();
    const Ref<CurrencyAnimationRemove>& coin =
        hard ? prefabHardCurrencyAnimationRemove : prefabSoftCurrencyAnimationRemove;
    // Each step reads the balance again, so this loop also follows one that rises midway, and
    // drops coins until the gap closes.
    do {
      step();
      left = std::llrint(Balance(hard) - shown);
      if (icon && coin && transformCanvas) {
        CurrencyAnimationRemove& dropped = Instantiate(coin, {.parent = transformCanvas});
        dropped.GetComponent<UiRect>()->SetScreenPosition(icon->ScreenPosition());
      }
      co_await NextFrame();
    } while (left != 0);
  } else {
    while (left != 0) {
      step();
      left = std::llrint(Balance(hard) - shown);
      co_await NextFrame();
    }
  }
  text.SetNumber(std::llrint(shown));
}

void ContainerSoftHardQuantityCurrency::ButtonAddSoftCurrency() {
  PanelBuySoftHardCurrency::Instance->ShowTabSoftCurrency();
}

void ContainerSoftHardQuantityCurrency::ButtonAddHardCurrency() {
  PanelBuySoftHardCurrency::Instance->ShowTabHardCurrency();
}

}  // namespace varnokast
