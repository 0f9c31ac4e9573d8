#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class Unit;
class UnitDynamicFogWar;

/// Shows a bar above a unit that is hurt.
class DrawUnitHealthPointsComponent : public Component {
 public:
  float positionYOffset = 1.9f;
  Color healthBarColor;  ///< of the local player's units
  Color healthBarColorAlly;
  Color healthBarColorEnemy;

 private:
  void OnLateUpdate() override;
  void PrefetchLateUpdate(int wave) override;
  Color ColorOfOwner() const;

  Ref<Unit> refUnit;
  Ref<UnitDynamicFogWar> refUnitDynamicFogWar;

  AUTHORED(DrawUnitHealthPointsComponent, Component,
           (positionYOffset, healthBarColor, healthBarColorAlly, healthBarColorEnemy, refUnit, refUnitDynamicFogWar))
};

}  // namespace varnokast
