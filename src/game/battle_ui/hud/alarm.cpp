/*
 * Signals trouble on a HUD element with a position shake and a colour blink.
 */
#include "game/battle_ui/hud/alarm.h"

#include "platform/ui/ui_graphic.h"

namespace varnokast {

Tween ShakeInAlarm(SceneObject& object, float strength) { return ShakePosition(object, 0.25f, strength, 30); }

Sequence BlinkRed(Ref<UiGraphic> graphic) {
  constexpr float kFadeSeconds = 0.125f;
  co_await graphic->TweenColor({1, 0, 0}, kFadeSeconds);
  co_await graphic->TweenColor(kWhite, kFadeSeconds);
}

Sequence ShakeAndBlink(Ref<UiGraphic> graphic) {
  // Not awaited, so the blink starts at once and alone decides when this sequence ends.
  ShakeInAlarm(graphic->GetObject(), 5);
  co_await BlinkRed(graphic);
}

}  // namespace varnokast
