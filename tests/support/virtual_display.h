#pragma once

#include <functional>

#include "platform/base/child_process.h"
#include "platform/base/math.h"
#include "platform/render/image.h"

namespace varnokast {

/// Asks every few milliseconds of real time. Whether the condition came to hold in time.
bool Eventually(const std::function<bool()>& condition, int seconds = 120);

/// An X server of 1280 by 720 with no screen behind it, for real windows and real clicks.
class VirtualDisplay {
 public:
  /// Returns once it takes connections.
  explicit VirtualDisplay(const std::string& logFile);
  ~VirtualDisplay();

  /// The entry of a program's environment that leads to it.
  const std::string& Variable() const { return variable; }
  /// Moves the mouse there and gives it a command of xdotool, such as `{"click", "1"}`. Pixels count from the bottom
  /// left, as in the game.
  void Mouse(Vec2 pixel, const std::vector<std::string>& command = {}) const;
  /// What the screen shows now.
  Image Picture() const;

 private:
  ChildProcess server;
  std::string variable;
};

}  // namespace varnokast
