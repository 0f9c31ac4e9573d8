#pragma once

#include <memory>

#include "platform/online/hosting/battle_launch.h"

namespace varnokast {

/// A battle server that was launched. Destroying this ends it, and leaves nothing of it behind.
class BattleProcess {
 public:
  virtual ~BattleProcess() = default;
  virtual bool HasEnded() = 0;
};

/// Starts battle servers: as processes when deployed, as runtimes in tests.
class BattleLauncher {
 public:
  virtual ~BattleLauncher() = default;
  virtual bool PortIsFree(uint16_t port) const = 0;
  /// Throws if the server cannot be started.
  virtual std::unique_ptr<BattleProcess> Launch(const BattleLaunch& launch) = 0;
};

}  // namespace varnokast
