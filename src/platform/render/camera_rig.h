#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Keeps its object at an offset from a target and looking at it, and shakes it on request.
class CameraRig : public Component {
 public:
  Ref<SceneObject> follow;
  Vec3 followOffset{0, 10, -10};  ///< in the world's axes

  /// A jolt of that many metres that dies away. Jolts add up.
  void AddImpulse(float strength, float seconds) { impulses.push_back({strength, seconds}); }

 private:
  struct Impulse {
    float strength;
    float seconds;
    float age = 0;
  };

  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;

  std::vector<Impulse> impulses;

  AUTHORED(CameraRig, Component, (follow, followOffset))
};

}  // namespace varnokast
