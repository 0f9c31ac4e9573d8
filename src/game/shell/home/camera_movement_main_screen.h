#pragma once

#include "game/core/scriptable_value.h"
#include "platform/scene/component.h"

namespace varnokast {

class UiSlider;
struct Finger;

/// The home scene's camera rig: a drag pans it and a pinch zooms it, within bounds. The camera is its child.
class CameraMovementMainScreen : public Component {
 public:
  static inline Published<CameraMovementMainScreen> Instance;

  Vec3 cameraOffSet;
  float targetZoom = 10;  ///< metres from the rig
  bool userCanMoveCamera = true;

  void MoveToPosition(Vec3 position) { svActualCameraPositionTarget->SetValue(position); }
  void ZoomAddFromButton() { ZoomTo(targetZoom - quantityZoomAddFromButton); }
  void ZoomRemoveFromButton() { ZoomTo(targetZoom + quantityZoomAddFromButton); }
  void ResetZoomToMax() { ZoomTo(maxZoom); }
  void ResetZoomToMin() { ZoomTo(minZoom); }
  /// Within its bounds.
  void ZoomTo(float zoom);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnFingerUpdate(const Finger& finger);

  Vec2 worldExtends;  ///< either way from the origin
  float movemenSpeedX = 1;
  float movemenSpeedZ = 1;
  float velocityMoveToTarget = 8;
  float minZoom = 5;
  float maxZoom = 10;
  float zoomSpeed = 8;
  float quantityZoomAddFromButton = 1;
  Ref<SceneObject> transformCamera;
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  Ref<UiSlider> refSliderZoom;  ///< optional

  Vec3 zoomDirection;
  float actualZoom = 10;
  bool touchGround = false;

  AUTHORED(CameraMovementMainScreen, Component,
           (cameraOffSet, worldExtends, movemenSpeedX, movemenSpeedZ, velocityMoveToTarget, minZoom, maxZoom, zoomSpeed,
            quantityZoomAddFromButton, transformCamera, svActualCameraPositionTarget, refSliderZoom, MoveToPosition,
            ZoomAddFromButton, ZoomRemoveFromButton, ResetZoomToMax, ResetZoomToMin, ZoomTo))
};

}  // namespace varnokast
