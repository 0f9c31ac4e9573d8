#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class UiText;

/// A pair of counters that run toward the two balances.
class ContainerSoftHardQuantityCurrency : public Component {
 public:
  Ref<UiText> textSoftCurrencyQuantity;
  Ref<UiText> textHardCurrencyQuantity;
  float animationTime = 15;  ///< how fast they close in, a second

 private:
  void OnUpdate() override;
  void CountToward(int balance, double& shown, UiText& text) const;

  double valueAnimationSoftCurrency = 0;
  double valueAnimationHardCurrency = 0;

  AUTHORED(ContainerSoftHardQuantityCurrency, Component,
           (textSoftCurrencyQuantity, textHardCurrencyQuantity, animationTime))
};

}  // namespace varnokast
