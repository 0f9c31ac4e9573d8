/*
 * Spawns effects as pooled copies of a template. Both public entries ask PlayerSight about the
 * spot before Create takes a copy and scales it. Create then starts a sequence that keeps
 * currentQuantityParticles raised by one for the effect's duration.
 */
#include "game/battle_ui/particles/particles_handler.h"

#include "game/battle_ui/player_sight.h"
#include "game/core/pooling/pool.h"
#include "platform/render/particle_emitter.h"

namespace varnokast {

void ParticlesHandler::CreateParticle(Ref<ParticleEmitter> effect, float probability, Vec3 position,
                                      std::optional<Vec3> scale) {
  if (CanCreateParticle(probability, position))
    Create(*effect, position, scale.value_or(effect->GetObject().LocalScale()));
}

void ParticlesHandler::ForceToCreateParticle(Ref<ParticleEmitter> effect, Vec3 position, Vec3 scale) {
  if (CanForceToCreateParticle(position)) Create(*effect, position, scale);
}

bool ParticlesHandler::CanCreateParticle(float probability, Vec3 position) const {
  return Rng().Value() <= probability && currentQuantityParticles < maxParticles && CanForceToCreateParticle(position);
}

bool ParticlesHandler::CanForceToCreateParticle(Vec3 position) const {
  return PlayerSight::Current().Of(position) != VisibilityStateInFogWar::HideInFogWar;
}

void ParticlesHandler::Create(const ParticleEmitter& effect, Vec3 position, Vec3 scale) {
  SceneObject& source = effect.GetObject();
  // The template's own local position acts as an offset: at (0, 1, 0), an effect asked for at (5,
  // 0, 5) appears at (5, 1, 5).
  const Ref<ParticleEmitter> copy = Pool::Instance->InstantiateGameObjectPooleable<ParticleEmitter>(
      source, source.LocalPosition() + position, source.Rotation());
  if (!copy) return LogError("The pool has no effect {}", source.TemplateId());
  copy->GetObject().SetLocalScale(scale);
  StartSequence(CouHoldBudget(copy->duration));
}

Sequence ParticlesHandler::CouHoldBudget(float duration) {
  ++currentQuantityParticles;
  // The budget is held by duration, not until the copy returns to its pool. A duration of 0 gives
  // it back at once.
  if (duration > 0) co_await Seconds(duration);
  --currentQuantityParticles;
}

}  // namespace varnokast
