#pragma once

#include "platform/base/math.h"
#include "support/virtual_display.h"

namespace varnokast {

/// The real `varnokast` in a window of 1280 by 720 on a virtual display of its own, killed with this object.
class GameProcess {
 public:
  /// `home` stands in for the user's folders: games that share it share the local services.
  GameProcess(const std::string& home, const std::string& profile);

  /// With the mouse. Pixels count from the bottom left, as in the game.
  void Click(Vec2 pixel) const;
  std::string Output() const;
  /// What follows `marker` on each line of the log that has it.
  std::vector<std::string> Logged(std::string_view marker) const;
  ChildProcess& Process() { return *game; }

 private:
  std::string logFile;
  VirtualDisplay display;
  std::optional<ChildProcess> game;
};

}  // namespace varnokast
