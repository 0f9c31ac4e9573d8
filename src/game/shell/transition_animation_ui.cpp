/*
 * Both directions of the fade run through `CouFadeTo`, which moves one timer towards
 * `timeAnimation` or 0 and draws it as alpha. Covering ends with the caller's action, and
 * uncovering ends by letting touches through. The entry points stop the running sequence first, so
 * that only one moves the timer.
 */
#include "game/shell/transition_animation_ui.h"

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void TransitionAnimationUI::OnKept() {
  if (!playFadeInInAwake) return;
  // Begins at full cover, since from 0 there would be nothing to fade.
  actualTimeAnimationFade = timeAnimation;
  FadeIn();
}

void TransitionAnimationUI::ExecuteTransition(bool automatic, float delay, Listener<> action) {
  automaticTransicion = automatic;
  delayFadeOut = delay;
  // Replaces an action that is still waiting for its cover, which then never runs.
  executeWhenTransition = std::move(action);
  StopAllSequences();
  StartSequence(CouFadeOut());
}

void TransitionAnimationUI::FadeIn() {
  StopAllSequences();
  StartSequence(CouFadeIn());
}

Sequence TransitionAnimationUI::CouFadeOut() {
  co_await CouFadeTo(timeAnimation, colorFadeOut);
  // Taken out before it runs, so an action that starts another transition does not lose the one it
  // sets.
  std::exchange(executeWhenTransition, {})();
  if (!automaticTransicion) co_return;
  co_await Seconds(delayFadeOut);
  co_await CouFadeIn();
}

Sequence TransitionAnimationUI::CouFadeIn() {
  co_await CouFadeTo(0, colorFadeIn);
  // Without `automatic`, touches stay caught until `FadeIn` is called and ends.
  SetCatchesTouch(false);
}

Sequence TransitionAnimationUI::CouFadeTo(float time, Color color) {
  SetCatchesTouch(true);
  while (true) {
    // Tested before the move, so the final value is drawn and a frame passes before the caller
    // goes on.
    const bool arrived = actualTimeAnimationFade == time;
    // Lands exactly on the target, which the equality test needs: at 0.29 of 0.3, a frame of 0.02
    // gives 0.3.
    actualTimeAnimationFade = std::abs(time - actualTimeAnimationFade) <= Time::Delta()
                                  ? time
                                  : MoveTowards(actualTimeAnimationFade, time, Time::Delta());
    imageTransicionScene->color =
        color.WithAlpha(acFade.Evaluate(InverseLerp(0, timeAnimation, actualTimeAnimationFade)));
    if (arrived) co_return;
    co_await NextFrame();
  }
}

void TransitionAnimationUI::SetCatchesTouch(bool catches) {
  imageTransicionScene->GetComponent<UiRect>()->blocksTouch = catches;
}

}  // namespace varnokast
