#pragma once

#include "platform/base/curve.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

/// Makes the loading screen's fire flicker. Its smoke and embers are `CameraPicture`s.
class LoadingScreenEffects : public Component {
  void OnUpdate() override {
    animationTimeFireEffect += Time::Delta() * speedAnimationFireEffect;
    imageFireEffect->color.a = animationCurveFireEffect.Evaluate(Repeat(animationTimeFireEffect, 1));
  }

  Ref<UiImage> imageFireEffect;
  Curve animationCurveFireEffect;  ///< alpha over one cycle
  float speedAnimationFireEffect = 1;  ///< cycles a second
  float animationTimeFireEffect = 0;

  AUTHORED(LoadingScreenEffects, Component, (imageFireEffect, animationCurveFireEffect, speedAnimationFireEffect))
};

}  // namespace varnokast
