#pragma once

#include "services/matchmaking/battle_forker.h"
#include "services/matchmaking/battle_launcher.h"

namespace varnokast {

/// Runs the configured command for each battle, or without one has the battle launcher of this machine fork its server.
/// The credential travels in a private file, never on the command line.
class CommandLauncher : public BattleLauncher {
 public:
  /// `folder` takes the start files, beside each the process that serves it.
  CommandLauncher(std::vector<std::string> command, std::string folder);
  ~CommandLauncher() override;

  bool PortIsFree(uint16_t port) const override;
  std::unique_ptr<BattleProcess> Launch(const BattleLaunch& launch) override;
  /// Those whose process still runs. The files of the others are removed.
  std::vector<LeftBattle> TakeOver() override;

 private:
  std::vector<std::string> command;
  std::string folder;
  std::unique_ptr<BattleForker> forker;  ///< when there is no command
};

}  // namespace varnokast
