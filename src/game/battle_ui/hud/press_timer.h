#pragma once

#include "platform/scene/runtime.h"

namespace varnokast {

/// Tells a tap on a HUD button from a hold.
class PressTimer {
 public:
  static constexpr float kHoldSeconds = 0.25f;

  void Begin() {
    pressed = true;
    timeButtonPressed = 0;
  }

  /// Call it once a frame. Whether a press is going on.
  bool Advance() {
    if (pressed) timeButtonPressed += Time::Delta();
    return pressed;
  }

  bool IsPressed() const { return pressed; }
  bool IsHold() const { return timeButtonPressed >= kHoldSeconds; }
  /// Whether there was a press to end, and it was a tap.
  bool End() { return std::exchange(pressed, false) && !IsHold(); }

 private:
  bool pressed = false;
  float timeButtonPressed = 0;
};

}  // namespace varnokast
