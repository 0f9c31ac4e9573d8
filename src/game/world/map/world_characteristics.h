#pragma once

#include "game/core/singleton.h"

namespace varnokast {

class WorldCharacteristics : public Singleton<WorldCharacteristics> {
 public:
  /// Half the world's size along X and Z. The world starts at the origin.
  Vec2 worldExtends{80};

  AUTHORED(WorldCharacteristics, Component, (worldExtends))
};

}  // namespace varnokast
