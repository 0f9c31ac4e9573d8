#pragma once

#include <string>
#include <vector>

#include "platform/render/window_event.h"

struct SDL_Window;

namespace varnokast::gpu {

/// A window and its OpenGL ES 3.0 context.
class Window {
 public:
  /// An offscreen window needs no display. Throws a std::runtime_error that tells a player what is missing.
  Window(const std::string& title, Vec2i size, bool offscreen);
  ~Window();
  Window(const Window&) = delete;

  /// Several runtimes may share a thread, so each claims it before it draws.
  void MakeCurrent();
  void Present();
  Vec2i PixelSize() const;
  /// Pixels to a point of the window system.
  float Density() const;
  void PollEvents(std::vector<WindowEvent>& events);
  void KeepAwake(bool wanted);
  void SetTextInput(bool wanted);

 private:
  [[noreturn]] void Fail(const std::string& what);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace varnokast::gpu
