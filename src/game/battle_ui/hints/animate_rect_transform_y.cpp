/*
 * Moves a rectangle up or down by running one clock towards either end of its range, with a curve
 * turning the clock into a height.
 */
#include "game/battle_ui/hints/animate_rect_transform_y.h"

#include "platform/ui/ui_rect.h"

namespace varnokast {

void AnimateRectTransformY::Slide(const Event<>& notice, float targetTime) {
  StopAllSequences();
  notice.Raise();
  StartSequence(CouSlide(targetTime));
}

Sequence AnimateRectTransformY::CouSlide(float targetTime) {
  while (actualTimeAnimation != targetTime) {
    // The last step lands exactly on the target, so the loop's comparison of floats can end it.
    const bool arrives = std::abs(targetTime - actualTimeAnimation) <= Time::Delta();
    actualTimeAnimation = arrives ? targetTime : MoveTowards(actualTimeAnimation, targetTime, Time::Delta());
    rectTransform->at.y = Lerp(minPositionY, maxPositionY, acEaseIn.Evaluate(actualTimeAnimation / timeAnimation));
    co_await NextFrame();
  }
}

}  // namespace varnokast
