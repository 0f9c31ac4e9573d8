#pragma once

#include "game/core/persistent.h"

namespace varnokast {

/// Measures how long the game has been without focus.
class AppInBackground : public Persistent<AppInBackground> {
 public:
  bool AppIsInBackground() const { return countTimeInBackground; }
  /// Seconds, of the present or the last absence.
  float ActualTimeInBackground() const { return actualTimeInBackground; }

 private:
  void OnKept() override;
  void OnUpdate() override;
  void OnFocusChanged(bool focused);

  bool countTimeInBackground = false;
  float actualTimeInBackground = 0;

  AUTHORED(AppInBackground, Persistent, ())
};

}  // namespace varnokast
