#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class ScriptableEventEmpty;
class ScriptableEventInt;
class UiImage;

/// Draws the eye to its element by pulsing it.
class UIIndicatorAnimation : public Component {
 public:
  void StartAnimationIndication();
  void StopAnimationIndication();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouPulse();

  Ref<ScriptableEventEmpty> sePlayUIIndicatorAnimation;  ///< optional
  Ref<UiImage> refImage;

  AUTHORED(UIIndicatorAnimation, Component,
           (sePlayUIIndicatorAnimation, refImage, StartAnimationIndication, StopAnimationIndication))
};

/// Starts the pulse when a tutorial names this button: by its place among its siblings, by `index`, or, with neither
/// check, whichever it names.
class UIIndicatorAnimationTutorialPressButton : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnActivateTutorial(int named);

  Ref<ScriptableEventInt> seActivatePressButtonTutorial;
  Ref<UIIndicatorAnimation> refUIIndicatorAnimation;
  bool checkIfSlibingIndex = true;
  bool checkIfIndex = false;
  int index = 0;

  AUTHORED(UIIndicatorAnimationTutorialPressButton, Component,
           (seActivatePressButtonTutorial, refUIIndicatorAnimation, checkIfSlibingIndex, checkIfIndex, index))
};

}  // namespace varnokast
