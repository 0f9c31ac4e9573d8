#include "game/progression/currencies/currency_animation_add.h"

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/progression/currencies/economy_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void PunchForCoin(SceneObject& object) { PunchScale(object, 1, 0.05f, 3); }

void CurrencyAnimationAdd::Setup(int quantity, float explosionDistance) {
  quantityCurrencyAdd = quantity;
  CanvasSoundManager::Instance->PlaySoundGetSoftCurrency();
  StartSequence(CouAnimateMovement(FindByTag("IconSoftCurrency"), explosionDistance));
}

void CurrencyAnimationAdd::OnDestroy() {
  if (EconomyManager::Instance) EconomyManager::Instance->AddQuantitySoftCoin(quantityCurrencyAdd);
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

}  // namespace varnokast
