/*
 * Opens an SDL window with an OpenGL ES context and translates SDL's events into the program's
 * own, with positions in pixels counted from the bottom left. The steps of opening depend on their
 * order: hints before the video system starts, attributes before the window is made, the window
 * before its context. A constructor that throws runs no destructor, so a failure closes what was
 * opened before it throws.
 */
#include "platform/render/gpu/window.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace varnokast::gpu {
namespace {

using Kind = WindowEvent::Kind;

// Scancodes name places on the keyboard, not letters, so W, A, S and D stay together on any
// layout. A key that is not listed gives None, and its events are dropped.
Key KeyOf(SDL_Scancode code) {
  static constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
      {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_C, Key::C},
      {SDL_SCANCODE_D, Key::D},           {SDL_SCANCODE_E, Key::E},
      {SDL_SCANCODE_Q, Key::Q},           {SDL_SCANCODE_S, Key::S},
      {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
      {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
      {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
      {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
      {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_END, Key::End}};
  for (const auto& [scancode, key] : kKeys) {
    if (scancode == code) return key;
  }
  return Key::None;
}

std::optional<WindowEvent> Translate(const SDL_Event& event, Vec2 size, float density) {
  // The mouse comes in window units from the top left. At density 2 and a height of 1440 pixels,
  // (50, 100) becomes (100, 1240).
  const auto atPoint = [&](int x, int y) { return Vec2(x * density, size.y - y * density); };
  const auto finger = [&](Kind kind) {
    // Fingers come as fractions of the window, so the size alone scales them: y 0.25 of 1440
    // pixels becomes 1080.
    return WindowEvent{
        .kind = kind, .position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * size, .finger = event.tfinger.fingerId};
  };
  switch (event.type) {
    case SDL_FINGERDOWN:
      return finger(Kind::FingerDown);
    case SDL_FINGERMOTION:
      return finger(Kind::FingerMove);
    case SDL_FINGERUP:
      return finger(Kind::FingerUp);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return WindowEvent{.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                         .position = atPoint(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return WindowEvent{.kind = Kind::MouseMove, .position = atPoint(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WindowEvent{.kind = Kind::Wheel,
                         .position = atPoint(event.wheel.mouseX, event.wheel.mouseY),
                         .wheel = event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (KeyOf(event.key.keysym.scancode) == Key::None) break;
      // A held key sends further presses, which are passed on and marked as repeated.
      return WindowEvent{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                         .key = KeyOf(event.key.keysym.scancode),
                         .repeated = event.key.repeat != 0};
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return WindowEvent{.kind = Kind::FocusGained};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return WindowEvent{.kind = Kind::FocusLost};
      break;
    case SDL_QUIT:
      return WindowEvent{.kind = Kind::Closed};
  }
  return std::nullopt;
}

}  // namespace

Window::Window(const std::string& title, Vec2i size, bool offscreen) {
  // Otherwise a touch would come twice, as a finger and as a mouse. The next hint lets the click
  // that focuses the window count as a click too, and the last leaves interrupt signals to the
  // process.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override wins over the environment's choice of driver. The reset undoes one that an
  // earlier offscreen window may have left.
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

  // Left to itself SDL falls back to a driver that shows nothing, and the game would seem to hang.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // A driver that was asked for by name in the environment is accepted even if it shows nothing.
  if (!offscreen && !(asked && *asked) && (driver == "offscreen" || driver == "dummy")) {
    SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    Fail("There is no display to open a window on");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) context = SDL_GL_CreateContext(window);
  // Also reached when there is no window; SDL's error in the message tells which of the two
  // failed.
  if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");

  if (!offscreen) SDL_SetWindowMinimumSize(window, 640, 360);
  SDL_GL_SetSwapInterval(1);
  // SDL may begin with text input on, which would send text before anything asks for it.
  SDL_StopTextInput();
}

Window::~Window() { Close(); }

void Window::Fail(const std::string& what) {
  // Put together before closing, since the calls there may replace SDL's error.
  const std::string message = what + " (" + SDL_GetError() + ").";
  Close();
  throw std::runtime_error(message);
}

// The context goes before the window it was made for.
void Window::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window, context); }

void Window::Present() { SDL_GL_SwapWindow(window); }

Vec2i Window::PixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  // A window without area still counts as one pixel, so that dividing by its size works.
  return glm::max(size, 1);
}

// Pixels for each window unit: 2560 pixels across a width of 1280 give 2.
float Window::Density() const {
  int width = 1;
  SDL_GetWindowSize(window, &width, nullptr);
  return static_cast<float>(PixelSize().x) / std::max(width, 1);
}

// Appends to the list and leaves clearing it to the caller. Size and density are asked anew for
// each event, as the window may change between them.
void Window::PollEvents(std::vector<WindowEvent>& events) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event, PixelSize(), Density())) events.push_back(std::move(*translated));
  }
}

void Window::KeepAwake(bool wanted) { wanted ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::SetTextInput(bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

}  // namespace varnokast::gpu
