#pragma once

#include <set>

#include "platform/render/window_event.h"
#include "platform/scene/runtime.h"

namespace varnokast {

/// The keys, where there are any. While something is being typed into, the game sees none of them.
class Keyboard : public Object {
 public:
  Keyboard();
  static Keyboard& Current() { return Runtime::Current().Get<Keyboard>(); }

  bool IsHeld(Key key) const { return held.contains(key); }
  /// In this frame.
  bool WentDown(Key key) const { return pressed.contains(key); }

  /// Sends key presses and text to `receiver` in place of the game, and brings up the screen's keyboard if it has one.
  void BeginTyping(Listener<const WindowEvent&> receiver);
  /// Does nothing when another has begun since.
  void EndTyping(const Object* owner);

 private:
  void Advance();

  std::set<Key> held;
  std::set<Key> pressed;
  Listener<const WindowEvent&> typist;
};

}  // namespace varnokast
