#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

class UiRect;

/// Slides a panel in and out. A slide that is reversed goes on from where it stands.
class AnimateRectTransformY : public Component {
 public:
  /// Raised as a slide begins.
  Event<> OnAnimationIn;
  Event<> OnAnimationOut;

  void AnimateIn() { Slide(OnAnimationIn, timeAnimation); }
  void AnimateOut() { Slide(OnAnimationOut, 0); }
  /// From 0, out, to `timeAnimation`, in.
  float ActualTimeAnimation() const { return actualTimeAnimation; }

 private:
  void Slide(const Event<>& notice, float targetTime);
  Sequence CouSlide(float targetTime);

  Ref<UiRect> rectTransform;
  float minPositionY = -200;
  float maxPositionY = 25;
  float timeAnimation = 0;  ///< seconds
  Curve acEaseIn;
  float actualTimeAnimation = 0;

  AUTHORED(AnimateRectTransformY, Component,
           (rectTransform, minPositionY, maxPositionY, timeAnimation, acEaseIn, OnAnimationIn, OnAnimationOut,
            AnimateIn, AnimateOut))
};

}  // namespace varnokast
