/*
 * Spawns one copy of each listed prefab, all within a single call. Each lands at the sum of this
 * object's position, the prefab's own position and the entry's offset: x of 2, 1 and 0.5 give 3.5.
 */
#pragma once

#include "platform/scene/component.h"

namespace varnokast {

struct WrapperParticleSystem {
  Ref<SceneObject> prefabParticleSystem;
  Vec3 positionOffSet;
  float scaleMultiplier = 1;

  RECORD(WrapperParticleSystem, (prefabParticleSystem, positionOffSet, scaleMultiplier))
};

/// Sets off a group of effects at its object.
class InstantiateParticles : public Component {
 public:
  std::vector<WrapperParticleSystem> arrayWrapperParticleSystem;

  void InstantiateAllParticles() {
    for (const auto& [source, offset, scale] : arrayWrapperParticleSystem) {
      Instantiate(source, {.position = Position() + source->Position() + offset}).SetLocalScale(Vec3(scale));
    }
  }

  AUTHORED(InstantiateParticles, Component, (arrayWrapperParticleSystem, InstantiateAllParticles))
};

}  // namespace varnokast
