#pragma once

#include "services/matchmaking/battle_launcher.h"

namespace varnokast {

/// Runs the configured command for each battle. The credential travels in a private file, never on the command line.
class CommandLauncher : public BattleLauncher {
 public:
  /// `folder` takes the start files, and is emptied first.
  CommandLauncher(std::vector<std::string> command, std::string folder);

  bool PortIsFree(uint16_t port) const override;
  std::unique_ptr<BattleProcess> Launch(const BattleLaunch& launch) override;

 private:
  std::vector<std::string> command;
  std::string folder;
};

}  // namespace varnokast
