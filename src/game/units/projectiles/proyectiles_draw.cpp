/*
 * Draws flying meshes from a fixed ring of slots, without creating an object for each shot.
 * AddProyectile fills the next slot, and OnUpdate ages the flights and draws those still under
 * way.
 */
#include "game/units/projectiles/proyectiles_draw.h"

#include "platform/model/model.h"
#include "platform/render/draw_queue.h"
#include "platform/render/material.h"

namespace varnokast {

void ProyectilesDraw::AddProyectile(const SOProjectileEffect& effect, Vec3 start, Vec3 end, float seconds) {
  constexpr float kHeight = 4;
  if (!effect.meshProjectile) return;
  // The slot is replaced whole, which also sets its elapsed time back to 0. Only a pointer to the
  // effect is kept, so the effect must outlive the flight.
  flights[actualIndexToAddNewProyectile] = {&effect, {start, end, kHeight}, seconds};
  actualIndexToAddNewProyectile = (actualIndexToAddNewProyectile + 1) % flights.size();
}

void ProyectilesDraw::OnUpdate() {
  for (Flight& flight : flights) {
    // Ending the flight before the division keeps progress below 1 and means that a duration of 0
    // is never divided by.
    if ((flight.elapsed += Time::Delta()) >= flight.seconds) flight.effect = nullptr;
    if (!flight.effect) continue;
    const float progress = flight.elapsed / flight.seconds;
    DrawQueue::Add(*flight.effect->meshProjectile, *flight.effect->materialProjectile,
                   Compose(flight.arc.At(progress), flight.arc.FacingAt(progress)));
  }
}

}  // namespace varnokast
