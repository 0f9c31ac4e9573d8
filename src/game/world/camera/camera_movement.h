#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/scriptable_value.h"
#include "platform/scene/component.h"

namespace varnokast {

class CameraRig;
struct Finger;

/// Glides the point that the battle camera looks at towards a shared wanted position, which fingers, keys and anything
/// else may move.
class CameraMovement : public Component {
 public:
  static inline Published<CameraMovement> Instance;

  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  /// A finger does not pan while any of these is true.
  std::vector<Ref<ScriptableValueBool>> arraySvRestrictMovementCamera;
  Ref<CameraRig> refCameraRig;
  Ref<SceneObject> transformCameraLookAt;
  float velocityMoveToTarget = 0;  ///< a second
  float minZoom = 0;  ///< metres from the camera to the ground
  float maxZoom = 0;
  float zoomSpeed = 0;  ///< a second
  float zoomSpeedKeyBoard = 4;  ///< metres a second
  float quantityZoomAddFromButton = 0;
  Ref<ScriptableEventEmpty> seResetCameraZoom;
  Ref<ScriptableEventEmpty> seEnableCameraFollowPosition;
  Ref<ScriptableEventEmpty> seDisableCameraFollowPosition;

  bool canMoveCamera = true;  ///< by panning and pinching
  bool cameraFollowPosition = true;
  /// Something else owns the finger.
  bool OtherActionThatNoLetMoveCamera = false;

  void SetCameraPosition(Vec3 position) { svActualCameraPositionTarget->SetValue(position); }
  void SetCameraPositionInmediatly(Vec3 position);
  /// Keeps to the map.
  void MoveToPosition(Vec3 position);
  void LookAtWorldPosition(Vec3 position) { transformCameraLookAt->SetPosition(position); }
  void ZoomAddFromButton() { ZoomFromButton(-quantityZoomAddFromButton); }
  void ZoomRemoveFromButton() { ZoomFromButton(quantityZoomAddFromButton); }

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnFingerUpdate(const Finger& finger);
  void ZoomFromButton(float step);
  void SetTargetZoom(float zoom) { targetZoom = std::clamp(zoom, minZoom, maxZoom); }
  /// Across and along the screen.
  static Vec2 MovementSpeed();

  float actualZoom = 10;
  float targetZoom = 10;
  Vec3 zoomDirection;

  AUTHORED(CameraMovement, Component,
           (svActualCameraPositionTarget, arraySvRestrictMovementCamera, refCameraRig, transformCameraLookAt,
            velocityMoveToTarget, minZoom, maxZoom, zoomSpeed, zoomSpeedKeyBoard, quantityZoomAddFromButton,
            seResetCameraZoom, seEnableCameraFollowPosition, seDisableCameraFollowPosition, canMoveCamera,
            ZoomAddFromButton, ZoomRemoveFromButton))
};

}  // namespace varnokast
