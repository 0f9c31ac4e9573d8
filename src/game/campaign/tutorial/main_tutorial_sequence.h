#pragma once

#include "game/core/scriptable_event.h"
#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

/// The tutorial's opening: the hand presents the world from high above, the camera swoops down onto the town, and once
/// the scene says so the hand points at the button that makes a villager, for as long as this lives. Switched off, it
/// brings the camera down and gives the hand back to the world.
class MainTutorialSequence : public Component {
 public:
  /// How far the tutorial has come; the scene sets it. At 2 the hand goes to the villager button.
  int actualIndexSequence = 0;
  Event<> OnSequenceCameraEntryPointEnds;
  Event<> OnHandGodPresentationEnds;

  void InitSequence() { StartSequence(CouInitSequence()); }
  void SetIndexSequence(int argIndexSequence) { actualIndexSequence = argIndexSequence; }

 private:
  void OnDisable() override;
  Sequence CouInitSequence();
  Sequence CouHandPresentation();
  Sequence CouCameraEntryPoint();
  Sequence CouPointAtVillagerButton();
  /// The point that the camera looks at, that many metres above where it stands.
  static void LookAtHeight(float metres);

  /// Over the swoop's time from 0 to 1; its value from 0 on the ground to 1 high above.
  Curve acCameraEnimationEntryPoint = Curve::Linear();
  float timeToAnimateCameraInEntryPoint = 3;  ///< seconds
  Ref<ScriptableEventInt> seHandIndicationPresentation;
  bool handInInterface = false;

  AUTHORED(MainTutorialSequence, Component,
           (actualIndexSequence, acCameraEnimationEntryPoint, timeToAnimateCameraInEntryPoint,
            OnSequenceCameraEntryPointEnds, OnHandGodPresentationEnds, seHandIndicationPresentation, InitSequence,
            SetIndexSequence))
};

}  // namespace varnokast
