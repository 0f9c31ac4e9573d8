#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

class UiImage;

/// A fade within one scene: covers it, raises `OnFadeInFinish`, and uncovers it again.
class TransitionAnimation : public Component {
 public:
  Event<> OnFadeInFinish;

  void ExecuteTransition();

 private:
  Sequence CouTransition();
  void Show(Color color);

  Ref<UiImage> imageTransicionScene;
  Color colorFadeIn = kBlack;
  Color colorFadeOut = kBlack;
  float timeAnimation = 0.25f;  ///< seconds each way
  Curve acFade = Curve::Linear();
  float actualTimeAnimationFade = 0;

  AUTHORED(TransitionAnimation, Component,
           (OnFadeInFinish, imageTransicionScene, colorFadeIn, colorFadeOut, timeAnimation, acFade, ExecuteTransition))
};

}  // namespace varnokast
