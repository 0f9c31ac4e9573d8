#pragma once

#include <vector>

#include "game/world/fog_of_war/visibility_state_in_fog_war.h"
#include "platform/base/math.h"

namespace varnokast {

/// What is seen and what has been seen, one pixel a metre. It is kept in memory, so a phone with no graphics has the
/// same fog, and no frame waits for the graphics device.
class FogPicture {
 public:
  explicit FogPicture(Vec2i size = Vec2i(1))
      : size(size), states(static_cast<size_t>(size.x) * size.y, VisibilityStateInFogWar::HideInFogWar) {}

  /// Outside the world, that of the nearest pixel.
  VisibilityStateInFogWar At(Vec2i pixel) const {
    pixel = glm::clamp(pixel, Vec2i(0), size - 1);
    return states[pixel.y * size.x + pixel.x];
  }

  /// What was in sight is now only explored.
  void ForgetSight();
  void See(Vec2i center, int radius);
  /// The blurred veil to lay over the world: RGBA, more opaque where less is known.
  std::vector<uint8_t> Veil() const;

 private:
  Vec2i size;
  std::vector<VisibilityStateInFogWar> states;
};

}  // namespace varnokast
