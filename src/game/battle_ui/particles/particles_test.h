#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class ParticleEmitter;

/// Debug controls for trying a set of effects.
class ParticlesTest : public Component {
 public:
  std::vector<Ref<ParticleEmitter>> arrayParticles;

  void PlayAllParticlesSystem();
  void ToogleParticles(bool on);

  AUTHORED(ParticlesTest, Component, (arrayParticles, PlayAllParticlesSystem, ToogleParticles))
};

}  // namespace varnokast
