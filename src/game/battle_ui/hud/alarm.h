#pragma once

// The HUD's way of saying that something is lacking or needs the player.

#include "platform/base/color.h"
#include "platform/scene/coroutine.h"
#include "platform/tween/tween.h"

namespace varnokast {

class UiGraphic;

inline constexpr Color kAlarmColor{0.74f, 0.15f, 0.15f};

/// `strength` is in points.
Tween ShakeInAlarm(SceneObject& object, float strength);
/// To red and back to white.
Sequence BlinkRed(Ref<UiGraphic> graphic);
/// Both at once, as for a counter.
Sequence ShakeAndBlink(Ref<UiGraphic> graphic);

}  // namespace varnokast
