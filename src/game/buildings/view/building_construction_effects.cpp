#include "game/buildings/view/building_construction_effects.h"

#include "game/battle_ui/particles/particles_handler.h"
#include "game/battle_ui/sound/play_sound_manager.h"
#include "game/buildings/entity/building.h"
#include "game/core/extensions.h"
#include "game/units/entity/health_points_component.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "platform/audio/audio_source.h"

namespace varnokast {

void BuildingConstructionEffects::OnClientStart() { StartSequence(CouCreateParticles()); }

Sequence BuildingConstructionEffects::CouCreateParticles() {
  // The health that it starts with is nobody's work.
  co_await NextFrame();
  refBuilding->RefHealthPointsComponent().OnAddHealthPoints.Add(
      {this, &BuildingConstructionEffects::OnAddHealthPoints});
  while (true) {
    if (std::exchange(canCreateParticles, false)) {
      // Dust is shown only where the whole building is in sight, so that it tells of no work in the fog.
      if (HasAny(FogWarSetup::Instance->GetWorldBoundsVisibilityState(refBuilding->boundsBuilding),
                 VisibilityStateInFogWar::FullVisible)) {
        const Vec3 ground =
            ExtensionRamdom::RandomPointXZInSphereAroundPosition(Position(), refBuilding->boundsBuilding.extents.x);
        ParticlesHandler::Instance->ForceToCreateParticle(prefabParticlesDust, ground + kUp * Rng().Range(1.5f, 2.5f),
                                                          Vec3(1));
      }
      PlaySoundManager::Instance->PlaySOSoundContainer(refAudioSource, soSoundContainerConstruction);
    }
    co_await Seconds(intervalToCreateParticles);
  }
}

}  // namespace varnokast
