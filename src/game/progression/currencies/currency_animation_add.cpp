#include "game/progression/currencies/currency_animation_add.h"

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/progression/currencies/economy_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void PunchForCoin(SceneObject& object) { PunchScale(object, 1, 0.05f, 3); }

void CurrencyAnimationAdd::Setup(int quantity, float explosionDistance, CurrencyType currency) {
  quantityCurrencyAdd = quantity;
  currencyType = currency;
  if (const Ref<UiImage> image = GetComponent<UiImage>()) {
    image->sprite = currency == CurrencyType::HardCurrency ? spriteHardCurrency : spriteSoftCurrency;
  }
  CanvasSoundManager::Instance->PlaySoundGetSoftCurrency();
  const char* icon = currency == CurrencyType::HardCurrency ? "IconHardCurrency" : "IconSoftCurrency";
  StartSequence(CouAnimateMovement(FindByTag(icon), explosionDistance));
}

void CurrencyAnimationAdd::OnDestroy() {
  if (EconomyManager::Instance) EconomyManager::Instance->Add(currencyType, quantityCurrencyAdd);
}

Sequence CurrencyAnimationAdd::CouAnimateMovement(Ref<SceneObject> target, float explosionDistance) {
  UiRect& coin = *GetComponent<UiRect>();
  const Vec2 start = coin.ScreenPosition();
  const Vec2 end = target->GetComponent<UiRect>()->ScreenPosition();
  const float angle = glm::radians(Rng().Range(0.0f, 360.0f));
  const Vec2 burst = coin.Mapping().ToScreen(Vec2(std::cos(angle), std::sin(angle)) * explosionDistance);
  const Vec2 control = burst - (end - start) * 0.25f;
  for (float elapsed = 0; elapsed < animationTime;) {
    elapsed += Time::Delta();
    const float along = acMovement.Evaluate(Clamp01(elapsed / animationTime));
    coin.SetScreenPosition(glm::mix(glm::mix(start, control, along), glm::mix(control, end, along), along));
    co_await NextFrame();
  }
  PunchForCoin(*target);
  CanvasSoundManager::Instance->PlaySoundGetSoftCurrency();
  Destroy(GetObject());
}

Sequence CurrencyAnimationRemove::CouFall() {
  constexpr float kFall = 200;  ///< points
  CanvasSoundManager::Instance->PlaySoundGetSoftCurrency();
  PunchScale(GetObject(), 1, 0.25f, 3);
  UiRect& coin = *GetComponent<UiRect>();
  const Vec2 start = coin.at;
  const float degrees = static_cast<float>(Rng().Range(200, 340));
  const Vec2 end = start + Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * kFall;
  for (float elapsed = 0; elapsed < animationTime;) {
    elapsed += Time::Delta();
    coin.at = glm::mix(start, end, Clamp01(acMovement.Evaluate(elapsed / animationTime)));
    co_await NextFrame();
  }
  Destroy(GetObject());
}

Sequence GiveCurrencyAnimationLobby::CouCreateCurrencyAnimationAdd(CurrencyType currency, int quantity, Vec2 pixel,
                                                                   Ref<SceneObject> punched, float explosionDistance,
                                                                   float punch) {
  while (quantity > 0) {
    const int left = static_cast<int>(static_cast<float>(quantity) * (1 - Clamp01(animationSpeed * Time::Delta())));
    const int share = std::clamp(quantity - left, 1, int{INT16_MAX});
    CurrencyAnimationAdd& coin = Instantiate(prefabSoftCurrencyAnimationAdd, {.parent = transformCanvas});
    coin.GetComponent<UiRect>()->SetScreenPosition(pixel);
    coin.Setup(share, explosionDistance, currency);
    quantity -= share;
    if (punched) {
      punched->SetLocalScale(Vec3(1));
      PunchScale(*punched, punch, 0.05f, 3);
    }
    co_await Seconds(0.1f);
  }
}

}  // namespace varnokast
