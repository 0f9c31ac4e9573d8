/*
 * Moves an object along an arc and lets its trail fade before destroying it. CouFly sets the pace,
 * and the subclass places the object for each progress value.
 */
#include "game/units/projectiles/projectile_travel.h"

#include "platform/render/particle_emitter.h"

namespace varnokast {

void ProjectileTravel::SetupProjectile(float seconds, Vec3 start, Vec3 end) {
  StartSequence(CouFly({start, end, height}, seconds));
}

Sequence ProjectileTravel::CouFly(FlightArc arc, float seconds) {
  constexpr float kTimeToFade = 2;
  refParticleSystem->Play();
  // The time is added before the move, and the clamp makes the last step land exactly on the end:
  // for 1 second in frames of 0.4, progress is 0.4, 0.8 and 1. A flight of 0 seconds skips the
  // loop, and with it the division.
  for (float elapsed = 0; elapsed < seconds; co_await NextFrame())
    ExecuteMovement(arc, Clamp01((elapsed += Time::Delta()) / seconds));
  refParticleSystem->Stop();
  co_await Seconds(kTimeToFade);
  Destroy(GetObject());
}

void ProjectileTravelEspiral::ExecuteMovement(const FlightArc& arc, float progress) {
  GetObject().SetPosition(arc.At(progress));
  // The roll is applied first, about the object's own forward axis. With 720 degrees, it has
  // turned 360 at half way.
  GetObject().SetRotation(arc.FacingAt(progress) * AngleAxis(progress * rotationSpeed, kForward));
}

}  // namespace varnokast
