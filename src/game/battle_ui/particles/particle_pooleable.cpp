/*
 * Reuses one scene object for many plays of an effect: InstantiateFromPool places, activates and
 * plays it, and the first OnUpdate that finds the emitter no longer alive deactivates it and sets
 * destroyed again.
 */
#include "game/battle_ui/particles/particle_pooleable.h"

#include "platform/render/particle_emitter.h"

namespace varnokast {

void ParticlePooleable::InstantiateFromPool(Vec3 position, Quat rotation, Ref<SceneObject> parent) {
  SceneObject& object = GetObject();
  object.SetPosition(position);
  object.SetRotation(rotation);
  object.SetParent(parent);
  object.SetActive(true);
  destroyed = false;
  refParticleSystem->Play();
  OnParticleInstantiated.Raise();
}

void ParticlePooleable::InstantiateFromPoolFirstTime(Vec3 position, Quat rotation, Ref<SceneObject> parent,
                                                     bool initDefault) {
  if (initDefault) return DestroyPooleableObject();
  InstantiateFromPool(position, rotation, parent);
}

void ParticlePooleable::DestroyPooleableObject() {
  destroyed = true;
  GetObject().SetActive(false);
}

// Only stops the emitter; OnUpdate does the rest once IsAlive turns false.
void ParticlePooleable::StopParticleAndThenDestroy() { refParticleSystem->Stop(); }

void ParticlePooleable::OnUpdate() {
  if (!refParticleSystem->IsAlive()) DestroyPooleableObject();
}

}  // namespace varnokast
