#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOCampaing;
class SOCampaingStage;

/// Takes a new player into the first-launch tutorial, once: when asked, it either tells that the tutorial was played
/// or starts its stage.
class LauncherMainTutorial : public Component {
 public:
  static inline Published<LauncherMainTutorial> Instance;

  /// Kept on the device: the tutorial was finished or left.
  static bool MainTutorialFinished();
  static void SetMainTutorialFinished(bool finished);

  void OnLaunchMainTutorial() { StartSequence(CouLaunchMainTutorial()); }

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouLaunchMainTutorial();

  Ref<ScriptableEventEmpty> seLaunchMainTutorial;
  Ref<ScriptableEventEmpty> seMainTutorialFinished;
  Ref<SOCampaingStage> soCampaingStageMainTutorial;
  /// The campaign whose empire the tutorial is played with.
  Ref<SOCampaing> soCampaingMainTutorial;

  AUTHORED(LauncherMainTutorial, Component,
           (seLaunchMainTutorial, seMainTutorialFinished, soCampaingStageMainTutorial, soCampaingMainTutorial))
};

}  // namespace varnokast
