#pragma once

// The HUD's way of saying that something is lacking or needs the player.

#include "platform/scene/coroutine.h"
#include "platform/tween/tween.h"

namespace varnokast {

class UiGraphic;

/// `strength` is in points.
Tween ShakeInAlarm(SceneObject& object, float strength);
/// To red and back to white.
Sequence BlinkRed(Ref<UiGraphic> graphic);
/// Both at once, as for a counter.
Sequence ShakeAndBlink(Ref<UiGraphic> graphic);

}  // namespace varnokast
