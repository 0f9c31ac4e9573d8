/*
 * Projects the screen's corners onto the floor plane and keeps a box around them, rebuilt as the
 * camera moves.
 */
#include "game/core/drawing/camera_render_bounds_xz.h"

#include "platform/render/camera.h"

namespace varnokast {

void CameraRenderBoundsXZ::OnEnable() {
  planeGround = Plane::Through(transformPlaneFloor->Position(), transformPlaneFloor->Up());
  boundsRender = Bounds::FromSize(transformPlaneFloor->Position(), Vec3(1));
}

void CameraRenderBoundsXZ::OnUpdate() {
  const Vec2 place = XZ(refCameraToRender->Position());
  // Measured from the last rebuild, so small moves add up: two of 0.3 m in one direction pass a
  // threshold of 0.4.
  if (Distance(place, previousPositionCameraXZ) <= thresholdToUpdateValues) return;
  previousPositionCameraXZ = place;

  const Vec2 size = refCameraToRender->PixelSize();
  boundsRender = Bounds::FromSize(FromXZ(XZ(GroundAt(size / 2.0f))), Vec3(1));
  // All four are needed, since a tilted camera sees no upright rectangle on the ground.
  for (const Vec2 corner : {Vec2(0), Vec2(size.x, 0), size, Vec2(0, size.y)}) boundsRender.Enclose(GroundAt(corner));
  boundsRender.Expand(expandBoundsAmount);
  if (seBoundsRenderUpdated) seBoundsRenderUpdated->ExecuteEvent();
}

Vec3 CameraRenderBoundsXZ::GroundAt(Vec2 pixel) const {
  const Ray ray = refCameraToRender->RayThrough(pixel);
  return ray.At(planeGround.DistanceAlong(ray));
}

}  // namespace varnokast
