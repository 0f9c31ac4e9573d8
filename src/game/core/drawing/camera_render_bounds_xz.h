#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"
#include "platform/base/geometry.h"

namespace varnokast {

class Camera;

/// The box around the ground that the camera sees, for skipping work on what cannot be on screen.
class CameraRenderBoundsXZ : public Singleton<CameraRenderBoundsXZ> {
 public:
  Ref<Camera> refCameraToRender;
  Ref<SceneObject> transformPlaneFloor;
  float thresholdToUpdateValues = 0.4f;  ///< metres that the camera moves before the box is made anew
  Vec3 expandBoundsAmount{1, 0, 1};
  Ref<ScriptableEventEmpty> seBoundsRenderUpdated;

  const Bounds& BoundsRender() const { return boundsRender; }
  /// The box is only a metre high: ask about a place on the ground.
  bool GetIfWorldPositionCanBeRendered(Vec3 position) const { return boundsRender.Contains(position); }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  Vec3 GroundAt(Vec2 pixel) const;

  Plane planeGround;
  Bounds boundsRender;
  Vec2 previousPositionCameraXZ;

  AUTHORED(CameraRenderBoundsXZ, Singleton,
           (refCameraToRender, transformPlaneFloor, thresholdToUpdateValues, expandBoundsAmount, seBoundsRenderUpdated))
};

}  // namespace varnokast
