#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class ParticleEmitter;

/// Takes effects from the pool, only where the player can see them and only so many at once.
/// An effect is the emitter on the root of a template that the scene's Pool lists.
class ParticlesHandler : public Component {
 public:
  static constexpr int kCreationOrder = -1;
  static inline Published<ParticlesHandler> Instance;

  int maxParticles = 10;

  /// Without a scale it has the template's.
  void CreateParticle(Ref<ParticleEmitter> effect, float probability, Vec3 position, std::optional<Vec3> scale = {});
  /// Neither chance nor the budget can refuse it, though it counts against the budget.
  void ForceToCreateParticle(Ref<ParticleEmitter> effect, Vec3 position, Vec3 scale);
  bool CanCreateParticle(float probability, Vec3 position) const;
  bool CanForceToCreateParticle(Vec3 position) const;

 private:
  void OnCreate() override { Instance = this; }
  void Create(const ParticleEmitter& effect, Vec3 position, Vec3 scale);
  Sequence CouHoldBudget(float duration);

  uint8_t currentQuantityParticles = 0;

  AUTHORED(ParticlesHandler, Component, (maxParticles))
};

}  // namespace varnokast
