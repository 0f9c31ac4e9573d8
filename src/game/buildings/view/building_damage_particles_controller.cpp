/*
 * Maps health to how many emitters stay quiet, counted from the front of the array, and sets the
 * smoke rate of them all.
 */
#include "game/buildings/view/building_damage_particles_controller.h"

#include "game/buildings/entity/building.h"
#include "game/units/entity/health_points_component.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "platform/render/particle_emitter.h"

namespace varnokast {

void BuildingDamageParticlesController::SetParticleSystemaEmissionRateOverTime() {
  if (!IsClient() || !refBuilding->ConstructionBuildingFinished()) return;
  if (!FogWarSetup::Instance->GetIfWorldBoundsAreFullVisible(refBuilding->boundsBuilding)) return;
  const float health = Clamp01(refBuilding->RefHealthPointsComponent().HealthPointsNormalized());
  // With 4 emitters, health 0.5 keeps 0 and 1 quiet; at 0.25 only 0 is.
  const size_t quietBefore = std::exchange(quietSystems, RoundToInt(health * arrayParticleSystem.size()));
  for (size_t index = 0; index < arrayParticleSystem.size(); ++index) {
    ParticleEmitter& smoke = *arrayParticleSystem[index];
    smoke.rate = acParticleSystemSmokeRate.Evaluate(1 - health);
    if (index < quietSystems) {
      smoke.Stop();
    } else if (index < quietBefore) {
      // Only emitters that were quiet until now are started; the rest already run. The initial
      // SIZE_MAX counts all as quiet, so the first pass starts each one that is due.
      smoke.Play();
    }
  }
}

}  // namespace varnokast
