#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

class CameraRig;
class UiGroup;
class UiText;

/// One stand of the preparation scenery.
class PlayerContainerBattlePreparation : public Component {
 public:
  /// Drops the player's captain and banner onto it, once his cosmetics are known.
  void SetupPlayer(const std::string& playerName, const std::string& playerIdLogin) {
    StartSequence(CouShowPlayer(playerName, playerIdLogin));
  }

 private:
  Sequence CouShowPlayer(std::string playerName, std::string playerIdLogin);
  Sequence CouDrop(Ref<SceneObject> object, Vec3 start, float seconds);

  Ref<SceneObject> transformContainerUnitCaptain;
  Ref<SceneObject> goPlayerBanner;
  Curve acPlayerReach;
  Ref<CameraRig> cameraRig;
  Ref<UiGroup> canvasGroup;
  Ref<UiText> textPlayerName;

  AUTHORED(PlayerContainerBattlePreparation, Component,
           (transformContainerUnitCaptain, goPlayerBanner, acPlayerReach, cameraRig, canvasGroup, textPlayerName))
};

}  // namespace varnokast
