#pragma once

#include "game/core/persistent.h"

namespace varnokast {

/// Whether the battle runs on a dedicated server or on this phone. Set it before loading the preparation scene.
class GameIsOnline : public Persistent<GameIsOnline> {
 public:
  bool isOnline = false;

  void SetOnlineMode() { isOnline = true; }
  void SetOfflineMode() { isOnline = false; }

  AUTHORED(GameIsOnline, Persistent, (SetOnlineMode, SetOfflineMode))
};

}  // namespace varnokast
