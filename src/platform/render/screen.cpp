/*
 * Once a frame, in the input phase, collects the window's events and acts on focus changes and
 * closing. Polling comes first, so what the window reports is among the same frame's events.
 */
#include "platform/render/screen.h"

#include "platform/render/graphics.h"

namespace varnokast {

Screen::Screen() { Runtime::Current().On(Phase::Input, {this, &Screen::Advance}); }

void Screen::Advance() {
  if (Graphics* graphics = Graphics::Find()) graphics->Poll(*this);
  // Replaces last frame's events; anything posted by the handlers below waits for the next frame.
  events = std::exchange(posted, {});
  for (const WindowEvent& event : events) {
    using enum WindowEvent::Kind;
    if (event.kind == FocusGained || event.kind == FocusLost)
      Runtime::Current().onFocusChanged.Raise(event.kind == FocusGained);
    if (event.kind == Closed) {
      Log("The window was closed, so the game ends");
      Runtime::Current().Quit();
    }
  }
}

}  // namespace varnokast
