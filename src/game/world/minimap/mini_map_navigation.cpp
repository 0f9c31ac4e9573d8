/*
 * Turns ground X and Z into a fraction of the minimap for the focus mark, and a touched pixel back
 * into a ground position.
 */
#include "game/world/minimap/mini_map_navigation.h"

#include "game/world/camera/camera_movement.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

void MiniMapNavigation::OnUpdate() {
  rectTransformImageCameraFocus->spot = XZ(svActualCameraPositionTarget->Value()) / mapSize;
}

void MiniMapNavigation::MoveCameraToPositionSelectedOnMinimap(Vec2 pixel) const {
  const Rect shown = GetComponent<UiRect>()->ScreenRect();
  // With a 160 m map, a touch a quarter of the way across gives X 40. An empty rect would divide
  // by zero.
  if (!shown.Empty()) CameraMovement::Instance->MoveToPosition(FromXZ((pixel - shown.min) / shown.Size() * mapSize));
}

}  // namespace varnokast
