#pragma once

#include "game/world/fog_of_war/visibility_state_in_fog_war.h"
#include "platform/scene/runtime.h"

namespace varnokast {

/// What the local player sees of a spot. Sounds and particles ask it, so that they give nothing away.
class PlayerSight {
 public:
  static const PlayerSight& Current() { return Runtime::Current().Get<PlayerSight>(); }
  virtual ~PlayerSight() = default;

  /// The state in the fog of war of the ground beneath it, which counts as hidden when it is off screen.
  /// A scene without fog hides nothing.
  virtual VisibilityStateInFogWar Of(Vec3 position) const;
};

}  // namespace varnokast
