/*
 * Steers the camera through targets that it eases toward. Drags and the lobby modes write a target
 * position into a shared value, while pinches, buttons and modes set a target zoom. The update
 * bounds the position, moves the rig, and places the camera along a fixed direction from it.
 */
#include "game/shell/home/camera_movement_main_screen.h"

#include "platform/input/touches.h"
#include "platform/ui/controls/ui_slider.h"

namespace varnokast {

void CameraMovementMainScreen::OnEnable() {
  Instance = this;
  Touches& touches = Touches::Current();
  // A touch that begins on the interface does not start a pan.
  touches.onDown.Add({this, [this](const Finger& finger) { touchGround |= !finger.overInterface; }});
  touches.onUpdate.Add({this, &CameraMovementMainScreen::OnFingerUpdate});
  touches.onUp.Add({this, [this](const Finger&) { touchGround = false; }});
}

void CameraMovementMainScreen::OnDisable() { Touches::Current().RemoveListenersOf(this); }

void CameraMovementMainScreen::OnStart() {
  // Only the direction of the authored offset is kept; the zoom supplies the distance.
  zoomDirection = Normalized(transformCamera->LocalPosition());
  ResetZoomToMax();
  actualZoom = targetZoom;
}

void CameraMovementMainScreen::OnFingerUpdate(const Finger& finger) {
  if (!touchGround || !userCanMoveCamera) return;
  const Vec2 pan = finger.PanMovement();
  // The axes are flattened to the ground and normalized again, so the camera's downward tilt does
  // not slow the forward pan.
  const Vec2 drag = Normalized(XZ(transformCamera->Right())) * pan.x * movemenSpeedX +
                    Normalized(XZ(transformCamera->Forward())) * pan.y * movemenSpeedZ;
  // Subtracting moves the rig against the finger, so the ground seems to follow it.
  MoveToPosition(svActualCameraPositionTarget->Value() - FromXZ(drag));
}

void CameraMovementMainScreen::OnUpdate() {
  const Vec3 target = FromXZ(glm::clamp(XZ(svActualCameraPositionTarget->Value()), -worldExtends, worldExtends));
  // Writing the bounded target back keeps drags past the edge from piling up, which would have to
  // be undone before the camera moved again.
  MoveToPosition(target);
  GetObject().SetPosition(Lerp(Position(), target, velocityMoveToTarget * Time::Delta()));
  actualZoom = Lerp(actualZoom, targetZoom, zoomSpeed * Time::Delta());
  transformCamera->SetLocalPosition(cameraOffSet + zoomDirection * actualZoom);
}

void CameraMovementMainScreen::OnLateUpdate() {
  // The ratio scales the distance: from 8 metres, 0.5 asks for 4, which a minimum of 5 raises to
  // 5.
  if (userCanMoveCamera) ZoomTo(targetZoom * Touches::Current().PinchRatio());
}

void CameraMovementMainScreen::SetCameraModeInLobbyContainer(Vec3 tablePosition) {
  MoveToPosition(tablePosition);
  ZoomTo(zoomInLobbyContainer);
  // Stops drags and pinches; direct calls to move or zoom still take effect.
  userCanMoveCamera = false;
  cameraOffSet = cameraOffSetInLobbyContainer;
  transformCamera->SetLocalRotation(AngleAxis(degreesDownInLobbyContainer, kRight));
}

void CameraMovementMainScreen::SetCameraModeOutLobbyContainer() {
  ZoomTo(zoomOutLobbyContainer);
  userCanMoveCamera = true;
  cameraOffSet = {};
  transformCamera->SetLocalRotation(AngleAxis(degreesDownOutLobbyContainer, kRight));
}

void CameraMovementMainScreen::ZoomTo(float zoom) {
  targetZoom = std::clamp(zoom, minZoom, maxZoom);
  if (refSliderZoom) refSliderZoom->SetValueWithoutNotice(targetZoom);
}

}  // namespace varnokast
