#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class TransitionAnimation;

/// Shows the scenery of the empire that is chosen for battle.
class ActivateMainScreenEmpireSelected : public Component {
 public:
  static inline Published<ActivateMainScreenEmpireSelected> Instance;

  /// Runs the fade, which is wired to `ActivateEmpire`.
  void ChangeSelectedEmpireInMainScreen();
  void ActivateEmpire();

 private:
  void OnCreate() override;

  /// Its first child is common to all; the scenery of each empire follows, by id.
  Ref<SceneObject> transformContainerMainScreens;
  Ref<TransitionAnimation> refTransitionAnimationActivateMainScreenEmpire;

  AUTHORED(ActivateMainScreenEmpireSelected, Component,
           (transformContainerMainScreens, refTransitionAnimationActivateMainScreenEmpire, ActivateEmpire))
};

}  // namespace varnokast
