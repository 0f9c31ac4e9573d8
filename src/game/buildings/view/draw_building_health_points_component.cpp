/*
 * Each frame, decides whether the building's bar is needed and hands it to the shared drawer. Full
 * health, fog and a place outside the rendered area each end the update early.
 */
#include "game/buildings/view/draw_building_health_points_component.h"

#include "game/buildings/entity/building.h"
#include "game/buildings/view/draw_all_health_points_component.h"
#include "game/buildings/view/viewer.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/units/entity/health_points_component.h"
#include "game/world/fog_of_war/unit_fog_war.h"

namespace varnokast {

void DrawBuildingHealthPointsComponent::OnUpdate() {
  const float level = refBuilding->RefHealthPointsComponent().HealthPointsNormalized();
  // Health is tested first, so an undamaged building costs no further checks.
  if (level >= 1 || refUnitBoundsStaticFogWar->IsHide()) return;
  if (!CameraRenderBoundsXZ::Instance->GetIfWorldPositionCanBeRendered(Position())) return;
  const Relation relation = RelationToViewer(refBuilding->PlayerIdLogin());
  const Color color = relation == Relation::Own    ? healthBarColor
                      : relation == Relation::Ally ? healthBarColorAlly
                                                   : healthBarColorEnemy;
  // The x extent is half the building's width, so one 4 wide gets a bar 2 wide.
  DrawAllHealthPointsComponent::Instance->AddHealthBarToDraw(level, color, Position() + kUp * positionYOffset,
                                                             refBuilding->boundsBuilding.extents.x);
}

}  // namespace varnokast
