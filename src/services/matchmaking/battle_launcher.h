#pragma once

#include <memory>
#include <vector>

#include "platform/online/hosting/battle_launch.h"

namespace varnokast {

/// A battle server that was launched. Destroying this ends it, and leaves nothing of it behind, unless it was left to
/// run on.
class BattleProcess {
 public:
  virtual ~BattleProcess() = default;
  virtual bool HasEnded() = 0;
  /// Lets the server finish its battle after we are gone, with what the next services need to take it over: among it
  /// where the server said that it listens, if it has said so, since players are sent there.
  virtual void LeaveRunning(const std::string& /*address*/, uint16_t /*port*/) {}
};

/// A battle that an earlier services process of the same data left running.
struct LeftBattle {
  BattleLaunch launch;  ///< with the port that the server said it listens on
  std::unique_ptr<BattleProcess> process;
  std::string address;  ///< where the server said it listens; empty if it had not said so
};

/// Starts battle servers: as processes when deployed, as runtimes in tests.
class BattleLauncher {
 public:
  virtual ~BattleLauncher() = default;
  virtual bool PortIsFree(uint16_t port) const = 0;
  /// Throws if the server cannot be started.
  virtual std::unique_ptr<BattleProcess> Launch(const BattleLaunch& launch) = 0;
  /// Once, at the start: the battles that still run for us.
  virtual std::vector<LeftBattle> TakeOver() { return {}; }
};

}  // namespace varnokast
