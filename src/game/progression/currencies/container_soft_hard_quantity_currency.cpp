#include "game/progression/currencies/container_soft_hard_quantity_currency.h"

#include "game/progression/currencies/economy_manager.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ContainerSoftHardQuantityCurrency::OnUpdate() {
  CountToward(EconomyManager::Instance->SoftCurrencyQuantity(), valueAnimationSoftCurrency, *textSoftCurrencyQuantity);
  CountToward(EconomyManager::Instance->HardCurrencyQuantity(), valueAnimationHardCurrency, *textHardCurrencyQuantity);
}

void ContainerSoftHardQuantityCurrency::CountToward(int balance, double& shown, UiText& text) const {
  if (std::llrint(shown) == balance) return;
  shown += (balance - shown) * Clamp01(animationTime * Time::Delta());
  text.SetNumber(std::llrint(shown));
}

}  // namespace varnokast
