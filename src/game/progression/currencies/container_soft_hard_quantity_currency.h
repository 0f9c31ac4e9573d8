#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

class CurrencyAnimationRemove;
class UiRect;
class UiText;

/// A pair of counters that run toward the two balances as their channels tell them. Coins fall out of an icon while its
/// balance drops.
class ContainerSoftHardQuantityCurrency : public Component {
 public:
  Ref<ScriptableEventInt> seUpdateSoftCoinQuantity;
  Ref<ScriptableEventInt> seUpdateHardCoinQuantity;
  Ref<UiText> textSoftCurrencyQuantity;
  Ref<UiText> textHardCurrencyQuantity;
  float animationTime = 15;  ///< how fast they close in, a second
  Ref<UiRect> transformSoftCurrencyIcon;
  Ref<UiRect> transformHardCurrencyIcon;
  Ref<CurrencyAnimationRemove> prefabSoftCurrencyAnimationRemove;
  Ref<CurrencyAnimationRemove> prefabHardCurrencyAnimationRemove;
  Ref<SceneObject> transformCanvas;  ///< takes the falling coins

  /// The balance is read from the game's copy, not from the payload.
  void UpdateSoftCoinQuantity(int);
  void UpdateHardCoinQuantity(int);
  void ButtonAddSoftCurrency();
  void ButtonAddHardCurrency();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  Sequence CouAnimationSoftCurrency();
  Sequence CouAnimationHardCurrency();
  /// Counts `shown` toward the currency's balance, a step a frame, until it shows the balance.
  Sequence CouAnimationCurrency(bool hard);
  void Update(bool hard);

  double valueAnimationSoftCurrency = 0;
  double valueAnimationHardCurrency = 0;

  AUTHORED(ContainerSoftHardQuantityCurrency, Component,
           (seUpdateSoftCoinQuantity, seUpdateHardCoinQuantity, textSoftCurrencyQuantity, textHardCurrencyQuantity,
            animationTime, transformSoftCurrencyIcon, transformHardCurrencyIcon, prefabSoftCurrencyAnimationRemove,
            prefabHardCurrencyAnimationRemove, transformCanvas, ButtonAddSoftCurrency, ButtonAddHardCurrency))
};

}  // namespace varnokast
