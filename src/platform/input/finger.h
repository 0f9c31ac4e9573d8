#pragma once

#include "platform/base/geometry.h"

namespace varnokast {

/// One touch as it is in this frame. Positions are pixels from the bottom left of the screen.
struct Finger {
  static constexpr float kTapSeconds = 0.2f;

  int64_t id = 0;
  Vec2 position;
  Vec2 previousPosition;
  Vec2 startPosition;
  /// This frame's movement in 360ths of the screen's height. It is zero until the finger has clearly left the spot
  /// where it went down, so a trembling finger counts as still.
  Vec2 scaledDelta;
  float age = 0;  ///< seconds

  bool overInterface = false;
  bool startedOverInterface = false;
  bool wentDown = false;  ///< in this frame
  bool wentUp = false;  ///< in this frame
  bool hasMoved = false;  ///< it has left the spot where it went down
  bool alone = true;  ///< no other finger has touched the world while it was down
  bool cancelled = false;  ///< it was not lifted: the window lost the focus

  Vec2 Delta() const { return position - previousPosition; }
  /// This frame's movement as it pans a camera: the scaled movement times a frame of the 60 a second that the game
  /// aims at, not times this frame's own length, so that a drag moves the view as far on a slow screen as on a fast
  /// one.
  Vec2 PanMovement() const { return scaledDelta / 60.0f; }
  /// Down for too long to be a tap.
  bool IsHeld() const { return age > kTapSeconds; }
  /// From the main camera.
  Ray GetRay() const;
};

}  // namespace varnokast
