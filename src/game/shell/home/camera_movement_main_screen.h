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
  // How it looks at a lobby's table and over the room of tables, for a room of the size of its scene.
  float zoomInLobbyContainer = 4;
  Vec3 cameraOffSetInLobbyContainer{0, -1.27f, -0.61f};
  float degreesDownInLobbyContainer = 27;
  float zoomOutLobbyContainer = 10;
  float degreesDownOutLobbyContainer = 60;
  bool userCanMoveCamera = true;

  void MoveToPosition(Vec3 position) { svActualCameraPositionTarget->SetValue(position); }
  void ZoomAddFromButton() { ZoomTo(targetZoom - quantityZoomAddFromButton); }
  void ZoomRemoveFromButton() { ZoomTo(targetZoom + quantityZoomAddFromButton); }
  void ResetZoomToMax() { ZoomTo(maxZoom); }
  void ResetZoomToMin() { ZoomTo(minZoom); }
  /// Within its bounds.
  void ZoomTo(float zoom);
  /// Looks down at a lobby's table from close by, where the player cannot move it.
  void SetCameraModeInLobbyContainer(Vec3 tablePosition);
  /// Back over the whole room, free to move.
  void SetCameraModeOutLobbyContainer();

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
           (cameraOffSet, zoomInLobbyContainer, cameraOffSetInLobbyContainer, degreesDownInLobbyContainer,
            zoomOutLobbyContainer, degreesDownOutLobbyContainer, worldExtends, movemenSpeedX, movemenSpeedZ,
            velocityMoveToTarget, minZoom, maxZoom, zoomSpeed, quantityZoomAddFromButton, transformCamera,
            svActualCameraPositionTarget, refSliderZoom, MoveToPosition, ZoomAddFromButton, ZoomRemoveFromButton,
            ResetZoomToMax, ResetZoomToMin, ZoomTo))
};

}  // namespace varnokast
