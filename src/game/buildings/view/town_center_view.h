#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_value.h"
#include "platform/base/curve.h"

namespace varnokast {

class Building;
class UiImage;

/// Ties a player's own town centre to his camera, his music and his HUD.
class TownCenterView : public NetworkBehaviourReconnect {
 public:
  Ref<Building> refBuilding;
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  /// From destroyed to whole.
  Gradient gradientTownCenterHealthBar;

 private:
  void OnClientStart() override;
  /// Leaves the button as the scene has it, unless another town centre of his still holds it.
  void OnClientStop() override;
  Sequence CouBindInterface();
  void OnButtonBackToTownCenterPressed();
  void OnReciveDamage();
  void ShowHealth();

  Ref<UiImage> imageTownCenterHealthBar;
  float unboundAlpha = 1;  ///< of the button, before this bound it

  AUTHORED(TownCenterView, NetworkBehaviourReconnect,
           (refBuilding, svActualCameraPositionTarget, gradientTownCenterHealthBar))
};

}  // namespace varnokast
