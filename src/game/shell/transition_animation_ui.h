#pragma once

#include "game/core/persistent.h"
#include "platform/base/curve.h"

namespace varnokast {

class UiImage;

/// The full-screen fade that covers every scene change. A new fade goes on from whatever cover there is.
class TransitionAnimationUI : public Persistent<TransitionAnimationUI> {
 public:
  Ref<UiImage> imageTransicionScene;
  Color colorFadeIn = kBlack;  ///< while the cover is taken off
  Color colorFadeOut = kBlack;  ///< while it is put on
  float timeAnimation = 0.3f;  ///< seconds
  Curve acFade = Curve::Linear();  ///< alpha, from uncovered to covered
  bool playFadeInInAwake = false;

  /// Covers the screen and runs the action. If `automatic`, it uncovers again after `delay` seconds.
  void ExecuteTransition(bool automatic, float delay, Listener<> action);
  /// Uncovers the screen.
  void FadeIn();

 private:
  void OnKept() override;
  Sequence CouFadeOut();
  Sequence CouFadeIn();
  Sequence CouFadeTo(float time, Color color);
  void SetCatchesTouch(bool catches);

  float actualTimeAnimationFade = 0;
  bool automaticTransicion = true;
  float delayFadeOut = 0;
  Listener<> executeWhenTransition;

  AUTHORED(TransitionAnimationUI, Persistent,
           (imageTransicionScene, colorFadeIn, colorFadeOut, timeAnimation, acFade, playFadeInInAwake, FadeIn))
};

}  // namespace varnokast
