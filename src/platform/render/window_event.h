#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math.h"

namespace varnokast {

/// The keys that anything listens to. Letters are named by their place on the keyboard, not by their legend.
enum class Key { None, A, C, D, E, Q, S, W, Space, Escape, Return, Backspace, Delete, Left, Right, Home, End };

/// Raw input, as the window system reports it.
struct WindowEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    MouseDown,  ///< the left button only
    MouseMove,
    MouseUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    FocusGained,
    FocusLost,
    Closed
  };

  Kind kind = Kind::MouseMove;
  Vec2 position;  ///< pixels from the bottom left corner
  int64_t finger = 0;
  float wheel = 0;  ///< notches; positive away from the user
  Key key = Key::None;
  bool repeated = false;  ///< a KeyDown of a key that is held
  std::string text;  ///< UTF-8
};

}  // namespace varnokast
