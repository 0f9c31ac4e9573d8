#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class CurrencyAnimationRemove;
class UiRect;
class UiText;

/// A pair of counters that run toward the two balances. Coins fall out of an icon while its balance drops.
class ContainerSoftHardQuantityCurrency : public Component {
 public:
  Ref<UiText> textSoftCurrencyQuantity;
  Ref<UiText> textHardCurrencyQuantity;
  float animationTime = 15;  ///< how fast they close in, a second
  Ref<UiRect> transformSoftCurrencyIcon;
  Ref<UiRect> transformHardCurrencyIcon;
  Ref<CurrencyAnimationRemove> prefabSoftCurrencyAnimationRemove;
  Ref<CurrencyAnimationRemove> prefabHardCurrencyAnimationRemove;
  Ref<SceneObject> transformCanvas;  ///< takes the falling coins

  void ButtonAddSoftCurrency();
  void ButtonAddHardCurrency();

 private:
  void OnUpdate() override;
  void CountToward(int balance, double& shown, UiText& text, UiRect* icon, const Ref<CurrencyAnimationRemove>& coin);

  double valueAnimationSoftCurrency = 0;
  double valueAnimationHardCurrency = 0;

  AUTHORED(ContainerSoftHardQuantityCurrency, Component,
           (textSoftCurrencyQuantity, textHardCurrencyQuantity, animationTime, transformSoftCurrencyIcon,
            transformHardCurrencyIcon, prefabSoftCurrencyAnimationRemove, prefabHardCurrencyAnimationRemove,
            transformCanvas, ButtonAddSoftCurrency, ButtonAddHardCurrency))
};

}  // namespace varnokast
