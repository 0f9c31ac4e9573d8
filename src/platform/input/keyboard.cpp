#include "platform/input/keyboard.h"

#include "platform/render/screen.h"

namespace varnokast {

Keyboard::Keyboard() {
  // The screen comes first, so that it has gathered the frame's events by the time they are read.
  Screen::Current();
  Runtime::Current().On(Phase::Input, {this, &Keyboard::Advance});
}

void Keyboard::BeginTyping(Listener<const WindowEvent&> receiver) {
  typist = std::move(receiver);
  held.clear();
}

void Keyboard::EndTyping(const Object* owner) {
  if (typist.BelongsTo(owner)) typist = {};
}

void Keyboard::Advance() {
  using enum WindowEvent::Kind;
  pressed.clear();
  for (const WindowEvent& event : Screen::Current().Events()) {
    if (event.kind == FocusLost) held.clear();
    if (event.kind == KeyUp) held.erase(event.key);
    if (event.kind != KeyDown && event.kind != Text) continue;
    if (const Listener<const WindowEvent&> receiver = typist) {
      receiver(event);
    } else if (event.kind == KeyDown && held.insert(event.key).second) {
      pressed.insert(event.key);
    }
  }
  Screen::Current().wantsText = static_cast<bool>(typist);
}

}  // namespace varnokast
