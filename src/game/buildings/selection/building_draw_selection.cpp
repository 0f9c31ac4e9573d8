/*
 * Redraws the selection marks each frame from the building's current bounds and rally point, so
 * nothing has to be undone on deselection.
 */
#include "game/buildings/selection/building_draw_selection.h"

#include "game/buildings/entity/building.h"
#include "platform/render/shapes/shapes.h"

namespace varnokast {

void BuildingDrawSelection::OnCreate() { refBuilding = GetComponentInParent<Building>(); }

void BuildingDrawSelection::OnUpdate() {
  if (!refBuilding || !refBuilding->BuildingIsSelected()) return;
  // Wraps at 1 to keep the offset small: 0.99 plus a step of 0.015 becomes 0.005.
  offsetAnimation = Repeat(offsetAnimation + animationSpeed * Time::Delta(), 1);

  const Bounds& footprint = refBuilding->boundsBuilding;
  const Vec3 rallyPoint = refBuilding->PositionToSpawn();
  const Pen pen{.thickness = 0.15f, .dashes = Dashes{.offset = offsetAnimation}, .placement = Compose(kUp * 0.1f)};
  pen.RoundedRectangle(XZ(footprint.center), XZ(footprint.Size()) + 0.25f, 0.25f);
  // A zero rally point counts as none. The line starts at the footprint's nearest point, not at
  // its centre.
  if (!IsZero(rallyPoint)) pen.Line(XZ(footprint.ClosestPoint(rallyPoint)), XZ(rallyPoint));
}

}  // namespace varnokast
