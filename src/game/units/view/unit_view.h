#pragma once

#include "platform/net/network_behaviour.h"

namespace varnokast {

class MeshRenderer;
class Unit;
class UnitAnimationController;
class UnitClearFogWar;
class UnitDynamicFogWar;
class UnitSelectedVisual;
class UnitVisualUpgradesController;

/// What a phone shows of a unit. The unit's position arrives in steps, so its model is detached and glides after it.
/// The model outlives the unit: it falls, or stands frozen when the battle ends.
class UnitView : public NetworkBehaviour {
 public:
  float speedPositionInterpolation = 10;  ///< the share of the gap that it closes in a second
  float speedRotationInterpolation = 12;
  float lenghtToNormalizeMovementLenght = 1;  ///< the gap, in metres, at a full walk
  /// While set, something else places the model.
  bool held = false;

  UnitDynamicFogWar& RefUnitDynamicFogWar() const;

 private:
  void OnClientStart() override;
  void OnClientStop() override;
  void OnLateUpdate() override;

  void SetupFog() const;
  void Glide() const;
  void ShowLevel(int level) const;
  void ShowSelection() const;
  void ShowRoute(std::optional<Vec3> patrolPoint) const;
  void LeaveStillFigure() const;

  Ref<Unit> refUnit;
  Ref<UnitAnimationController> refUnitAnimationController;
  Ref<UnitVisualUpgradesController> refUnitVisualUpgradesController;
  Ref<UnitSelectedVisual> refUnitSelectedVisual;
  Ref<UnitDynamicFogWar> refUnitDynamicFogWar;
  Ref<UnitClearFogWar> refUnitClearFogWar;
  Ref<MeshRenderer> refRendererIconMiniMap;

  AUTHORED(UnitView, NetworkBehaviour,
           (speedPositionInterpolation, speedRotationInterpolation, lenghtToNormalizeMovementLenght, refUnit,
            refUnitAnimationController, refUnitVisualUpgradesController, refUnitSelectedVisual, refUnitDynamicFogWar,
            refUnitClearFogWar, refRendererIconMiniMap))
};

}  // namespace varnokast
