/*
 * Pulses an element's scale without end once a channel or a direct call starts it. A second
 * component filters a tutorial's numbered message and starts the pulse only if the number fits its
 * button.
 */
#include "game/battle_ui/hints/ui_indicator_animation.h"

#include "game/core/scriptable_event.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void UIIndicatorAnimation::OnEnable() {
  if (!sePlayUIIndicatorAnimation) return;
  sePlayUIIndicatorAnimation->Subscribe({this, &UIIndicatorAnimation::StartAnimationIndication});
}

void UIIndicatorAnimation::OnDisable() {
  if (!sePlayUIIndicatorAnimation) return;
  sePlayUIIndicatorAnimation->Unsubscribe({this, &UIIndicatorAnimation::StartAnimationIndication});
}

void UIIndicatorAnimation::StartAnimationIndication() {
  // A repeated start replaces the running pulse instead of adding a second loop beside it.
  StopAllSequences();
  StartSequence(CouPulse());
}

void UIIndicatorAnimation::StopAnimationIndication() {
  refImage->SetEnabled(false);
  StopAllSequences();
}

Sequence UIIndicatorAnimation::CouPulse() {
  refImage->SetEnabled(true);
  // The loop has no exit of its own and relies on StopAllSequences to end it.
  while (true) {
    co_await PunchScale(GetObject(), 0.5f, 1.5f, 4, 0.35f);
    co_await Seconds(0.75f);
  }
}

void UIIndicatorAnimationTutorialPressButton::OnEnable() {
  seActivatePressButtonTutorial->Subscribe({this, &UIIndicatorAnimationTutorialPressButton::OnActivateTutorial});
}

void UIIndicatorAnimationTutorialPressButton::OnDisable() {
  seActivatePressButtonTutorial->Unsubscribe({this, &UIIndicatorAnimationTutorialPressButton::OnActivateTutorial});
}

void UIIndicatorAnimationTutorialPressButton::OnActivateTutorial(int named) {
  Log("OnActivateTutorial");
  // The sibling check wins when both are on. With checkIfIndex alone, an index of 2 answers only
  // to 2. std::cmp_equal compares true values, so a negative number cannot match by wrapping
  // round.
  const bool isMeant =
      checkIfSlibingIndex ? std::cmp_equal(named, GetObject().SiblingIndex()) : !checkIfIndex || named == index;
  if (isMeant) refUIIndicatorAnimation->StartAnimationIndication();
}

}  // namespace varnokast
