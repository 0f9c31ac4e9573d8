#pragma once

#include "game/core/pooling/object_pooleable.h"

namespace varnokast {

class ParticleEmitter;

/// An effect that goes back to its pool when its last particle is gone, or when it is disabled.
class ParticlePooleable : public Component, public IObjectPooleable {
 public:
  Ref<ParticleEmitter> refParticleSystem;
  Event<> OnParticleInstantiated;

  bool Destroyed() const override { return destroyed; }
  void InstantiateFromPool(Vec3 position, Quat rotation, Ref<SceneObject> parent) override;
  void InstantiateFromPoolFirstTime(Vec3 position, Quat rotation, Ref<SceneObject> parent, bool initDefault) override;
  void DestroyPooleableObject();
  /// The particles that are out live on first.
  void StopParticleAndThenDestroy();

 private:
  void OnUpdate() override;
  void OnDisable() override { destroyed = true; }

  bool destroyed = true;

  AUTHORED(ParticlePooleable, Component,
           (refParticleSystem, OnParticleInstantiated, DestroyPooleableObject, StopParticleAndThenDestroy))
};

}  // namespace varnokast
