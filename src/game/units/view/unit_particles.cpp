/*
 * Plays one effect from a list when the unit is attacked and one from another when it is dead as
 * its client side stops. Both go through Play, which hands the choice to the particles handler.
 */
#include "game/units/view/unit_particles.h"

#include "game/battle_ui/particles/particles_handler.h"
#include "game/core/extensions.h"
#include "game/units/entity/health_points_component.h"
#include "platform/render/particle_emitter.h"

namespace varnokast {

void UnitParticles::OnClientStart() {
  GetComponent<HealthPointsComponent>()->onAttacked.Add({this, [this] { Play(arrayParticleSystemsGetDamage); }});
}

void UnitParticles::OnClientStop() {
  // A unit that goes for another reason, still alive, leaves no effect.
  if (GetComponent<HealthPointsComponent>()->IsDeath()) Play(arrayParticleSystemsDeath);
}

void UnitParticles::Play(const std::vector<Ref<ParticleEmitter>>& effects) const {
  constexpr float kAboveGround = 0.15f;  ///< metres
  if (effects.empty()) return;
  const Ref<ParticleEmitter> effect = ExtensionRamdom::ChooseRamdomFromArray(effects);
  const Vec3 place = Position() + kUp * kAboveGround;
  // Forcing goes for the hits as much as for the death.
  if (forceToCreateParticlesDeath) {
    // This way ignores the probability and passes the effect's own scale.
    ParticlesHandler::Instance->ForceToCreateParticle(effect, place, effect->GetObject().LocalScale());
  } else {
    ParticlesHandler::Instance->CreateParticle(effect, probability, place);
  }
}

}  // namespace varnokast
