/*
 * Times the visible parts of a shot in one sequence: launch particles and a travelling object at
 * once, then the landing particles after the flight time. The travelling object flies by its own
 * sequence, which is given the same duration.
 */
#include "game/units/projectiles/proyectile_execution_effects.h"

#include "game/battle_ui/particles/particles_handler.h"
#include "game/core/extensions.h"
#include "game/units/projectiles/projectile_travel.h"
#include "game/units/projectiles/so_projectile_effect.h"
#include "platform/render/particle_emitter.h"

namespace varnokast {

namespace {

void PlayOneOf(const std::vector<Ref<ParticleEmitter>>& effects, float probability, Vec3 position, float scale) {
  // A list may be left empty in the effect, and then there is nothing to choose from.
  if (effects.empty()) return;
  ParticlesHandler::Instance->CreateParticle(ExtensionRamdom::ChooseRamdomFromArray(effects), probability, position,
                                             Vec3(scale));
}

}  // namespace

// The effect is taken as a Ref by value, because the sequence still needs it after the wait, when
// the caller has long returned.
Sequence ProyectileExecutionEffects::CouAddProyectileEffect(Ref<SOProjectileEffect> effect, Vec3 start, Vec3 end,
                                                            float seconds) {
  // A shot without flight time shows only its landing, and that at once.
  if (seconds > 0) {
    PlayOneOf(effect->particlesInitProjectile, effect->probabilityInitProjectile, start, effect->projectileInitRadius);
    if (const auto& travellers = effect->gameObjectTravellingProjectile; !travellers.empty()) {
      Instantiate(ExtensionRamdom::ChooseRamdomFromArray(travellers), {.position = start})
          .SetupProjectile(seconds, start, end);
    }
    co_await Seconds(seconds);
  }
  PlayOneOf(effect->particlesEndProjectile, effect->probabilityEndProjectile, end, effect->projectileEndRadius);
}

}  // namespace varnokast
