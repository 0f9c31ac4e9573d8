/*
 * Moves the battle camera by changing a wanted position and a wanted zoom, which OnUpdate then
 * approaches a little each frame. Fingers, keys, buttons and channels write only these wanted
 * values, so their effects combine without a jump. SetCameraPositionInmediatly is the exception
 * and moves the object as well. Both the gliding and the keys rest while cameraFollowPosition is
 * false.
 */
#include "game/world/camera/camera_movement.h"

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/shell/game_settings.h"
#include "game/world/map/world_characteristics.h"
#include "platform/input/keyboard.h"
#include "platform/input/touches.h"
#include "platform/render/camera_rig.h"

namespace varnokast {

void CameraMovement::SetCameraPositionInmediatly(Vec3 position) {
  SetCameraPosition(position);
  // With the object already at the wanted position, OnUpdate has no distance left to glide.
  GetObject().SetPosition(position);
}

void CameraMovement::MoveToPosition(Vec3 position) {
  // The map runs from 0 to twice the extents: extents of 50 allow 0 to 100 on both axes.
  SetCameraPosition(FromXZ(glm::clamp(XZ(position), Vec2(), WorldCharacteristics::Instance->worldExtends * 2.0f)));
}

void CameraMovement::OnEnable() {
  seResetCameraZoom->Subscribe({this, [this] { targetZoom = maxZoom; }});
  seEnableCameraFollowPosition->Subscribe({this, [this] { cameraFollowPosition = true; }});
  seDisableCameraFollowPosition->Subscribe({this, [this] { cameraFollowPosition = false; }});
  Touches::Current().onUpdate.Add({this, &CameraMovement::OnFingerUpdate});
}

void CameraMovement::OnDisable() {
  for (const auto& channel : {seResetCameraZoom, seEnableCameraFollowPosition, seDisableCameraFollowPosition})
    channel->UnsubscribeAllOf(this);
  Touches::Current().RemoveListenersOf(this);
}

void CameraMovement::OnStart() {
  actualZoom = targetZoom = Length(refCameraRig->followOffset);
  // The direction stays fixed from here on, so zooming changes only the length of the offset.
  zoomDirection = Normalized(refCameraRig->followOffset);
}

Vec2 CameraMovement::MovementSpeed() {
  // A dedicated server has no settings, and no use for them.
  return GameSettings::Instance ? Vec2(1, 0.75f) * GameSettings::Instance->CameraSensibility() : Vec2();
}

void CameraMovement::OnFingerUpdate(const Finger& finger) {
  constexpr float kLeastMovement = 0.025f;
  if (finger.startedOverInterface || Touches::Current().Fingers().size() > 1 ||
      Length(finger.scaledDelta) < kLeastMovement)
    return;
  if (!canMoveCamera || OtherActionThatNoLetMoveCamera) return;
  if (std::ranges::any_of(arraySvRestrictMovementCamera, [](const auto& restricted) { return restricted->Value(); }))
    return;

  const SceneObject& camera = refCameraRig->GetObject();
  const Vec2 drag = finger.PanMovement() * MovementSpeed();
  // Flattened and normalized again, so the camera's tilt does not slow the pan.
  const Vec2 onGround = Normalized(XZ(camera.Right())) * drag.x + Normalized(XZ(camera.Forward())) * drag.y;
  // Subtracted, so the ground follows the finger. The map's limits are applied by MoveToPosition
  // in OnUpdate.
  SetCameraPosition(svActualCameraPositionTarget->Value() - FromXZ(onGround));
}

void CameraMovement::OnUpdate() {
  if (!cameraFollowPosition) return;
  const auto axis = [](Key less, Key more) {
    // The difference of two held states is -1, 0 or 1, so opposite keys cancel out.
    return Time::Delta() * (Keyboard::Current().IsHeld(more) - Keyboard::Current().IsHeld(less));
  };
  SetTargetZoom(targetZoom + axis(Key::Q, Key::E) * zoomSpeedKeyBoard);
  MoveToPosition(svActualCameraPositionTarget->Value() +
                 FromXZ(Vec2(3 * axis(Key::A, Key::D), 2 * axis(Key::S, Key::W)) * MovementSpeed()));

  // Covers a share of the remaining way: a velocity of 5 at 0.02 seconds a frame closes a tenth of
  // it.
  GetObject().SetPosition(
      Lerp(Position(), svActualCameraPositionTarget->Value(), velocityMoveToTarget * Time::Delta()));
  actualZoom = Lerp(actualZoom, targetZoom, zoomSpeed * Time::Delta());
  refCameraRig->followOffset = zoomDirection * actualZoom;
}

void CameraMovement::OnLateUpdate() {
  if (canMoveCamera) SetTargetZoom(targetZoom * Touches::Current().PinchRatio());
}

void CameraMovement::ZoomFromButton(float step) {
  SetTargetZoom(targetZoom + step);
  CanvasSoundManager::Instance->PlaySoundClick();
}

}  // namespace varnokast
