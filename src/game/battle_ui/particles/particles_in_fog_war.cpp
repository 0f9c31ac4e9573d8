/*
 * Both methods write only the visible flag of each listed emitter, so calling either twice in a
 * row changes nothing further.
 */
#include "game/battle_ui/particles/particles_in_fog_war.h"

#include "platform/render/particle_emitter.h"

namespace varnokast {

void ParticlesInFogWar::RenderParticles() {
  for (const Ref<ParticleEmitter>& emitter : arrayParticleSystemRenderers) emitter->visible = true;
}

void ParticlesInFogWar::HideParticles() {
  for (const Ref<ParticleEmitter>& emitter : arrayParticleSystemRenderers) emitter->visible = false;
}

}  // namespace varnokast
