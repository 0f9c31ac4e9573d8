#pragma once

#include "platform/render/overlay.h"
#include "platform/render/window_event.h"
#include "platform/scene/runtime.h"

namespace varnokast {

/// The surface that the game is shown on and touched through. A runtime with no graphics has one too, so that cameras
/// and layouts answer everywhere. Pixels count from the bottom left.
class Screen : public Object {
 public:
  Vec2i size{1280, 720};  ///< pixels
  /// Asks for the on-screen keyboard and for typed text.
  bool wantsText = false;
  bool staysAwake = false;
  /// Gives what is drawn over the cameras' picture.
  std::function<std::span<const OverlayBatch>()> overlay;

  Screen();
  static Screen& Current() { return Runtime::Current().Get<Screen>(); }

  /// Those of this frame.
  std::span<const WindowEvent> Events() const { return events; }
  /// It is among the next frame's events.
  void Post(WindowEvent event) { posted.push_back(std::move(event)); }

 private:
  void Advance();

  std::vector<WindowEvent> events;
  std::vector<WindowEvent> posted;
};

}  // namespace varnokast
