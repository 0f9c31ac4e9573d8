/*
 * Plays the listed emitters or switches their scene objects on and off; toggling on does not
 * itself call Play.
 */
#include "game/battle_ui/particles/particles_test.h"

#include "platform/render/particle_emitter.h"

namespace varnokast {

void ParticlesTest::PlayAllParticlesSystem() {
  for (const Ref<ParticleEmitter>& emitter : arrayParticles) emitter->Play();
}

void ParticlesTest::ToogleParticles(bool on) {
  for (const Ref<ParticleEmitter>& emitter : arrayParticles) emitter->GetObject().SetActive(on);
}

}  // namespace varnokast
