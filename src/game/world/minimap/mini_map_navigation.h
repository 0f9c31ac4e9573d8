#pragma once

#include "game/core/scriptable_value.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

class UiRect;

/// Lets a finger on its element move the battle camera, and marks where that looks.
class MiniMapNavigation : public Component, public PointerHandler {
 public:
  Ref<ScriptableValueVector3> svActualCameraPositionTarget;
  Vec2 mapSize{160};  ///< metres
  Ref<UiRect> rectTransformImageCameraFocus;

  void OnPointerMove(const Pointer& pointer) override { MoveCameraToPositionSelectedOnMinimap(pointer.position); }
  void OnPointerUp(const Pointer& pointer) override { MoveCameraToPositionSelectedOnMinimap(pointer.position); }

 private:
  void OnUpdate() override;
  void MoveCameraToPositionSelectedOnMinimap(Vec2 pixel) const;

  AUTHORED(MiniMapNavigation, Component, (svActualCameraPositionTarget, mapSize, rectTransformImageCameraFocus))
};

}  // namespace varnokast
