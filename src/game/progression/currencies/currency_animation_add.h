#pragma once

#include "game/progression/currencies/currency_type.h"
#include "platform/base/curve.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class UiImage;
class UiRect;

/// Makes a counter or an icon jump as a coin leaves or reaches it.
void PunchForCoin(SceneObject& object);

/// A coin that flies to its currency's balance icon. It credits its share when it is destroyed, whether it arrived or
/// not.
class CurrencyAnimationAdd : public Component {
 public:
  Ref<UiImage> imageCurrency;
  Sprite spriteSoftCurrency;
  Sprite spriteHardCurrency;
  float animationTime = 1;  ///< seconds
  Curve acMovement;  ///< from the share of the time to the share of the way

  /// It bursts out by `explosionDistance` points from where it is before it heads for the icon.
  void Setup(CurrencyType currency, int16_t quantity, float explosionDistance);

 private:
  void OnDestroy() override;
  /// The icon of the currency's balance that is shown, or null.
  Ref<UiRect> GetTransformTargetIconCurrencyAnimationAdd(CurrencyType currency) const;
  Sequence CouAnimateMovement(float explosionDistance);

  Ref<UiRect> transformTarget;
  int16_t quantityCurrencyAdd = 0;
  CurrencyType currencyType = CurrencyType::SoftCurrency;

  AUTHORED(CurrencyAnimationAdd, Component,
           (imageCurrency, spriteSoftCurrency, spriteHardCurrency, animationTime, acMovement))
};

/// A coin that falls out of a balance icon as the balance drops. It credits nothing.
class CurrencyAnimationRemove : public Component {
 public:
  float animationTime = 1;  ///< seconds
  Curve acMovement;

 private:
  void OnStart() override { StartSequence(CouFall()); }
  Sequence CouFall();

  AUTHORED(CurrencyAnimationRemove, Component, (animationTime, acMovement))
};

/// Streams of coins at home, as from the shop's packs.
class GiveCurrencyAnimationLobby : public Component {
 public:
  static inline Published<GiveCurrencyAnimationLobby> Instance;

  Ref<CurrencyAnimationAdd> prefabSoftCurrencyAnimationAdd;  ///< for both currencies
  float animationSpeed = 6;  ///< the share of what is left that leaves a second
  Ref<SceneObject> transformCanvas;

  void CreateSoftCurrency(int quantity, Vec2 pixel, SceneObject& punched, float explosionDistance, float punch) {
    StartSequence(
        CouCreateCurrencyAnimationAdd(CurrencyType::SoftCurrency, quantity, pixel, punched, explosionDistance, punch));
  }
  void CreateHardCurrency(int quantity, Vec2 pixel, SceneObject& punched, float explosionDistance, float punch) {
    StartSequence(
        CouCreateCurrencyAnimationAdd(CurrencyType::HardCurrency, quantity, pixel, punched, explosionDistance, punch));
  }

 private:
  void OnCreate() override { Instance = this; }
  Sequence CouCreateCurrencyAnimationAdd(CurrencyType currency, int quantity, Vec2 pixel, Ref<SceneObject> punched,
                                         float explosionDistance, float punch);

  AUTHORED(GiveCurrencyAnimationLobby, Component, (prefabSoftCurrencyAnimationAdd, animationSpeed, transformCanvas))
};

}  // namespace varnokast
