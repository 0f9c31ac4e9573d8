#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Keeps its object beside another.
class FollowTransform : public Component {
 public:
  Ref<SceneObject> transformTarget;
  /// Without `followInYPosition` its y is added to the object's own height, in every frame.
  Vec3 offset;
  bool followInYPosition = false;

 private:
  void OnUpdate() override {
    if (!transformTarget) return;
    const Vec3 target = transformTarget->Position();
    GetObject().SetPosition(FromXZ(XZ(target), followInYPosition ? target.y : Position().y) + offset);
  }

  AUTHORED(FollowTransform, Component, (transformTarget, offset, followInYPosition))
};

}  // namespace varnokast
