#pragma once

#include <functional>

#include "platform/base/child_process.h"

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

 private:
  ChildProcess server;
  std::string variable;
};

}  // namespace varnokast
