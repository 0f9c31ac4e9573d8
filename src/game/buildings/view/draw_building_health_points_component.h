/*
 * A component updated each frame that reads a building's health and fog state, and picks one of
 * three colours by the viewer's relation to its owner.
 */
#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace varnokast {

class Building;
class UnitBoundsStaticFogWar;

/// The bar over a building that is damaged or unfinished.
class DrawBuildingHealthPointsComponent : public Component {
 public:
  Ref<Building> refBuilding;
  Ref<UnitBoundsStaticFogWar> refUnitBoundsStaticFogWar;
  Color healthBarColor;
  Color healthBarColorAlly;
  Color healthBarColorEnemy;
  // Added to the object's position along the up axis.
  float positionYOffset = 1.9f;

 private:
  void OnUpdate() override;

  AUTHORED(DrawBuildingHealthPointsComponent, Component,
           (refBuilding, refUnitBoundsStaticFogWar, healthBarColor, healthBarColorAlly, healthBarColorEnemy,
            positionYOffset))
};

}  // namespace varnokast
