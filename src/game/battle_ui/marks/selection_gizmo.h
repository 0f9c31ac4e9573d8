#pragma once

#include "game/core/singleton.h"
#include "platform/render/shapes/shapes.h"

namespace varnokast {

/// The dashed ring that pops up where an order was given, in the colour of that order.
class SelectionGizmo : public Singleton<SelectionGizmo> {
 public:
  void SetAttack(Vec3 position) { Show(colorAttack, position); }
  void SetMoveToPosition(Vec3 position) { Show(colorMoveToPosition, position); }
  void SetResource(Vec3 position) { Show(colorResource, position); }
  void SetBuildBuilding(Vec3 position) { Show(colorBuildBuilding, position); }
  void SetMoveToPatrol(Vec3 position) { Show(colorPatrol, position); }

 private:
  void OnUpdate() override;
  void Show(Color color, Vec3 position);
  Sequence CouAnimation();

  Pen refDisc;
  float radius = 1;  ///< metres
  Color colorAttack;
  Color colorMoveToPosition;
  Color colorResource;
  Color colorPatrol;
  Color colorBuildBuilding;

  AUTHORED(SelectionGizmo, Component,
           (refDisc, radius, colorAttack, colorMoveToPosition, colorResource, colorPatrol, colorBuildBuilding))
};

}  // namespace varnokast
