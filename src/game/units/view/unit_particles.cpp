#include "game/units/view/unit_particles.h"

#include "game/battle_ui/particles/particles_handler.h"
#include "game/core/extensions.h"
#include "game/units/entity/health_points_component.h"
#include "platform/render/particle_emitter.h"

namespace varnokast {

void UnitParticles::OnClientStart() {
  GetComponent<HealthPointsComponent>()->onAttacked.Add({this, [this] { Play(arrayParticleSystemsGetDamage, false); }});
}

void UnitParticles::OnClientStop() {
  if (GetComponent<HealthPointsComponent>()->IsDeath()) Play(arrayParticleSystemsDeath, forceToCreateParticlesDeath);
}

void UnitParticles::Play(const std::vector<Ref<ParticleEmitter>>& effects, bool force) const {
  if (effects.empty()) return;
  const Ref<ParticleEmitter> effect = ExtensionRamdom::ChooseRamdomFromArray(effects);
  const Vec3 chest = Position() + kUp * 0.5f;
  force ? ParticlesHandler::Instance->ForceToCreateParticle(effect, chest, Vec3(1))
        : ParticlesHandler::Instance->CreateParticle(effect, probability, chest);
}

}  // namespace varnokast
