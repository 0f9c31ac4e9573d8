/*
 * Answers in two steps: a spot outside the camera's bounds is hidden at once, otherwise the fog
 * decides. A step whose instance is absent is skipped, so with neither, everything is fully
 * visible.
 */
#include "game/battle_ui/player_sight.h"

#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/world/fog_of_war/fog_war_setup.h"

namespace varnokast {

VisibilityStateInFogWar PlayerSight::Of(Vec3 position) const {
  const CameraRenderBoundsXZ* view = CameraRenderBoundsXZ::Instance.Get();
  if (view && !view->GetIfWorldPositionCanBeRendered({position.x, 0, position.z}))
    return VisibilityStateInFogWar::HideInFogWar;
  const FogWarSetup* fog = FogWarSetup::Instance.Get();
  return fog ? fog->GetWorldPositionVisibilityState(position) : VisibilityStateInFogWar::FullVisible;
}

}  // namespace varnokast
