/*
 * Moves coins on the screen for gains and losses of currency. GiveCurrencyAnimationLobby splits an
 * amount into coins and calls Setup on each; the coin looks up its icon, flies to it and destroys
 * itself, and OnDestroy adds its share to EconomyManager. The local balance thus rises coin by
 * coin. Coins of CurrencyAnimationRemove start by themselves, drop a fixed distance and vanish
 * without touching a balance.
 */
#include "game/progression/currencies/currency_animation_add.h"

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/progression/currencies/economy_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void PunchForCoin(SceneObject& object) {
  // A punch takes over from the one that runs, and starts from rest.
  object.SetLocalScale(Vec3(1));
  PunchScale(object, 1, 0.05f, 3);
}

// Currency and share are stored before the flight starts, so a coin destroyed on its way still
// credits the right amount to the right balance.
void CurrencyAnimationAdd::Setup(CurrencyType currency, int16_t quantity, float explosionDistance) {
  CanvasSoundManager::Instance->PlaySoundGetSoftCurrency();
  currencyType = currency;
  imageCurrency->sprite = currency == CurrencyType::HardCurrency ? spriteHardCurrency : spriteSoftCurrency;
  transformTarget = GetTransformTargetIconCurrencyAnimationAdd(currency);
  quantityCurrencyAdd = quantity;
  StartSequence(CouAnimateMovement(explosionDistance));
}

Ref<UiRect> CurrencyAnimationAdd::GetTransformTargetIconCurrencyAnimationAdd(CurrencyType currency) const {
  const char* tag = nullptr;
  if (currency == CurrencyType::SoftCurrency) tag = "IconSoftCurrency";
  if (currency == CurrencyType::HardCurrency) tag = "IconHardCurrency";
  const Ref<SceneObject> icon = tag ? FindByTag(tag) : nullptr;
  if (!icon) {
    LogError("GetTransformTargetIconCurrencyAnimationAdd Not found");
    return nullptr;
  }
  return icon->GetComponent<UiRect>();
}

void CurrencyAnimationAdd::OnDestroy() {
  if (!EconomyManager::Instance) return;
  if (currencyType == CurrencyType::HardCurrency) {
    EconomyManager::Instance->AddQuantityHardCoin(quantityCurrencyAdd);
  } else {
    EconomyManager::Instance->AddQuantitySoftCoin(quantityCurrencyAdd);
  }
}

Sequence CurrencyAnimationAdd::CouAnimateMovement(float explosionDistance) {
  UiRect& coin = *GetComponent<UiRect>();
  const Vec2 start = coin.ScreenPosition();
  const Vec2 end = transformTarget->ScreenPosition();
  // A burst to a side, seen face on: a point of the unit ball, flattened onto the screen.
  const Vec3 inBall = Rng().InsideUnitSphere();
  const Vec2 flat(inBall.x, inBall.y);
  const Vec2 side = Length(flat) > 1e-5f ? flat / Length(flat) : Vec2(0);
  // The control point of a quadratic curve: the burst point, moved back from the icon by a quarter
  // of the way. From x 0 to x 400 that shifts it by -100, so the coin swings away before it heads
  // for the icon.
  const Vec2 middle = coin.Mapping().ToScreen(side * explosionDistance) - (end - start) * 0.25f;
  for (float elapsed = 0; elapsed < animationTime;) {
    elapsed += Time::Delta();
    const float along = acMovement.Evaluate(Clamp01(elapsed / animationTime));
    coin.SetScreenPosition((1 - along) * (1 - along) * start + 2 * along * (1 - along) * middle + along * along * end);
    co_await NextFrame();
  }
  // The curve need not end at exactly 1, so the coin is put on the icon here.
  coin.SetScreenPosition(end);
  PunchForCoin(transformTarget->GetObject());
  CanvasSoundManager::Instance->PlaySoundGetSoftCurrency();
  Destroy(GetObject());
}

Sequence CurrencyAnimationRemove::CouFall() {
  constexpr float kFall = 200;  ///< points
  CanvasSoundManager::Instance->PlaySoundGetSoftCurrency();
  PunchScale(GetObject(), 1, 0.25f, 3);
  UiRect& coin = *GetComponent<UiRect>();
  const Vec2 start = coin.at;
  // These angles have a negative sine, so y always drops: by 200 at 270 degrees, by about 68 at
  // 200 or 340.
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
    // Each coin takes a share of the rest: with a clamped factor of 0.25, 100 leaves 75 and sends
    // 25, then 75 leaves 56 and sends 19.
    const int left = static_cast<int>(static_cast<float>(quantity) * (1 - Clamp01(animationSpeed * Time::Delta())));
    // At least 1, so the loop ends even when a frame's share comes to nothing; at most what
    // Setup's int16_t holds, with the surplus left in quantity for later coins.
    const int share = std::clamp(quantity - left, 1, int{INT16_MAX});
    CurrencyAnimationAdd& coin = Instantiate(prefabSoftCurrencyAnimationAdd, {.parent = transformCanvas});
    coin.GetComponent<UiRect>()->SetScreenPosition(pixel);
    coin.Setup(currency, static_cast<int16_t>(share), explosionDistance);
    quantity -= share;
    if (punched) {
      punched->SetLocalScale(Vec3(1));
      PunchScale(*punched, punch, 0.05f, 3);
    }
    co_await Seconds(0.1f);
  }
}

}  // namespace varnokast
