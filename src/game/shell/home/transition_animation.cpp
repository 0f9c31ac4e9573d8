/*
 * Runs one timer up to `timeAnimation` and back down, and turns it into the image's alpha through
 * the curve. `OnFadeInFinish` is raised at the turn, so listeners can change what lies behind the
 * cover.
 */
#include "game/shell/home/transition_animation.h"

#include "platform/ui/ui_image.h"

namespace varnokast {

void TransitionAnimation::ExecuteTransition() {
  // Two running sequences would both move the timer. It is not reset, so a call in mid-fade climbs
  // on from the present alpha.
  StopAllSequences();
  StartSequence(CouTransition());
}

Sequence TransitionAnimation::CouTransition() {
  imageTransicionScene->GetObject().SetActive(true);
  for (; actualTimeAnimationFade < timeAnimation; actualTimeAnimationFade += Time::Delta()) {
    Show(colorFadeIn);
    co_await NextFrame();
  }
  // The loop ends without drawing its last step, so without this the listeners would run before
  // the cover is full.
  Show(colorFadeIn);
  OnFadeInFinish.Raise();
  for (; actualTimeAnimationFade > 0; actualTimeAnimationFade -= Time::Delta()) {
    Show(colorFadeOut);
    co_await NextFrame();
  }
  imageTransicionScene->GetObject().SetActive(false);
}

void TransitionAnimation::Show(Color color) {
  imageTransicionScene->color = color.WithAlpha(acFade.Evaluate(actualTimeAnimationFade / timeAnimation));
}

}  // namespace varnokast
