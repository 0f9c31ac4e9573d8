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
  /// While set, something else places the model.
  bool held = false;

  UnitDynamicFogWar& RefUnitDynamicFogWar() const;

 private:
  void OnCreate() override;
  void OnClientStart() override;
  void OnClientStop() override;
  void OnLateUpdate() override;
  void PrefetchLateUpdate(int wave) override;

  void SetupFog() const;
  void ShowLevel(int level) const;
  void ShowSelection() const;
  void ShowRoute(std::optional<Vec3> patrolPoint) const;
  /// Whatever goes wrong here is logged, and the figure stays as far as it got.
  void LeaveStillFigure() const;
  void FreezeModel() const;

  Ref<Unit> refUnit;
  Ref<UnitAnimationController> refUnitAnimationController;
  Ref<UnitVisualUpgradesController> refUnitVisualUpgradesController;
  Ref<UnitSelectedVisual> refUnitSelectedVisual;
  Ref<UnitDynamicFogWar> refUnitDynamicFogWar;
  Ref<UnitClearFogWar> refUnitClearFogWar;
  Ref<MeshRenderer> refRendererIconMiniMap;

  AUTHORED(UnitView, NetworkBehaviour,
           (refUnit, refUnitAnimationController, refUnitVisualUpgradesController, refUnitSelectedVisual,
            refUnitDynamicFogWar, refUnitClearFogWar, refRendererIconMiniMap))
};

}  // namespace varnokast
