#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOSoundContainer;

/// The icon of the build menu's toggle: a hammer that swings and gives way to a cross while the menu is open.
class AnimationHammer : public Component {
 public:
  void PlayAnimationHammer(bool openBuildingSystem);

 private:
  Sequence CouAnimationHideHammer();
  Sequence CouAnimationShowHammer();

  Ref<SceneObject> rectTransformHammer;
  Ref<SceneObject> goCloseSystemBuilding;
  Curve acHammer;  ///< degrees over the swing
  Ref<SOSoundContainer> soSoundContainer;
  float timeAnimationHammer = 0.25f;  ///< seconds

  AUTHORED(AnimationHammer, Component,
           (rectTransformHammer, goCloseSystemBuilding, acHammer, soSoundContainer, timeAnimationHammer,
            PlayAnimationHammer))
};

}  // namespace varnokast
