#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class ParticleEmitter;

/// Hides running effects without stopping them. Wire it to the fog events of what they belong to.
class ParticlesInFogWar : public Component {
 public:
  std::vector<Ref<ParticleEmitter>> arrayParticleSystemRenderers;

  void RenderParticles();
  void HideParticles();

  AUTHORED(ParticlesInFogWar, Component, (arrayParticleSystemRenderers, RenderParticles, HideParticles))
};

}  // namespace varnokast
