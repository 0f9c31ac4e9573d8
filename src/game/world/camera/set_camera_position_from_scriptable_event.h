/*
 * Waits for a channel, then an optional delay, and hands CameraMovement a position to glide or
 * jump to. Subscriptions last only while the component is enabled.
 */
#pragma once

#include "game/world/camera/camera_movement.h"

namespace varnokast {

/// Sends the battle camera to a place when one of its channels is raised.
class SetCameraPositionFromScriptableEvent : public Component {
 public:
  std::vector<Ref<ScriptableEventEmpty>> arraySeSetCameraPosition;
  float delayToSetPosition = 0;  ///< seconds
  bool smoothMovementToTarget = true;
  Ref<SceneObject> transformTargetPosition;  ///< in place of `targetPosition`
  Vec3 targetPosition;

 private:
  void OnEnable() override {
    // Each raise starts its own sequence, so two raises within the delay send the camera twice.
    for (const auto& channel : arraySeSetCameraPosition)
      channel->Subscribe({this, [this] { StartSequence(CouSend()); }});
  }

  void OnDisable() override {
    for (const auto& channel : arraySeSetCameraPosition) channel->UnsubscribeAllOf(this);
  }

  Sequence CouSend() {
    if (delayToSetPosition > 0) co_await Seconds(delayToSetPosition);
    // Read after the delay, so a target object that has moved meanwhile is met where it is now.
    const Vec3 position = transformTargetPosition ? transformTargetPosition->Position() : targetPosition;
    CameraMovement& camera = *CameraMovement::Instance;
    smoothMovementToTarget ? camera.SetCameraPosition(position) : camera.SetCameraPositionInmediatly(position);
  }

  AUTHORED(SetCameraPositionFromScriptableEvent, Component,
           (arraySeSetCameraPosition, delayToSetPosition, smoothMovementToTarget, transformTargetPosition,
            targetPosition))
};

}  // namespace varnokast
