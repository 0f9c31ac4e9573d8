#include "game/progression/currencies/container_soft_hard_quantity_currency.h"

#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/currencies/panel_buy_soft_hard_currency.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ContainerSoftHardQuantityCurrency::OnUpdate() {
  CountToward(EconomyManager::Instance->SoftCurrencyQuantity(), valueAnimationSoftCurrency, *textSoftCurrencyQuantity,
              transformSoftCurrencyIcon.Get(), prefabSoftCurrencyAnimationRemove);
  CountToward(EconomyManager::Instance->HardCurrencyQuantity(), valueAnimationHardCurrency, *textHardCurrencyQuantity,
              transformHardCurrencyIcon.Get(), prefabHardCurrencyAnimationRemove);
}

void ContainerSoftHardQuantityCurrency::CountToward(int balance, double& shown, UiText& text, UiRect* icon,
                                                    const Ref<CurrencyAnimationRemove>& coin) {
  if (std::llrint(shown) == balance) return;
  const bool falling = std::llrint(balance - shown) <= -1;
  shown += (balance - shown) * Clamp01(animationTime * Time::Delta());
  text.SetNumber(std::llrint(shown));
  if (falling && icon && coin && transformCanvas) {
    CurrencyAnimationRemove& dropped = Instantiate(coin, {.parent = transformCanvas});
    dropped.GetComponent<UiRect>()->SetScreenPosition(icon->ScreenPosition());
  }
}

void ContainerSoftHardQuantityCurrency::ButtonAddSoftCurrency() {
  PanelBuySoftHardCurrency::Instance->ShowTabSoftCurrency();
}

void ContainerSoftHardQuantityCurrency::ButtonAddHardCurrency() {
  PanelBuySoftHardCurrency::Instance->ShowTabHardCurrency();
}

}  // namespace varnokast
