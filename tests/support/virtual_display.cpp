/*
 * Runs Xvfb as a child process and works its screen from outside. The constructor reads the
 * display number from the server's log into `variable`, as `DISPLAY=:99` for number 99, and the
 * other methods depend on that entry. `Mouse` hands it to xdotool, while `Picture` connects
 * through XCB with the part after the equals sign. Both turn the y axis over, as X counts from the
 * top and the game from the bottom.
 */
#include "support/virtual_display.h"

#include <xcb/xcb.h>

#include <csignal>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/base/files.h"

namespace varnokast {

// The condition is asked before the clock, so one that already holds succeeds even with zero
// seconds. The limit is checked between calls and doesn't cut a slow condition short.
bool Eventually(const std::function<bool()>& condition, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

VirtualDisplay::VirtualDisplay(const std::string& logFile)
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"}, {.outputFile = logFile}) {
  // It prints the number that it found free on a line of its own, perhaps among warnings.
  Eventually([&] {
    std::istringstream lines(ReadFile(logFile).value_or(""));
    // A last line without its line break sets `eof` and is passed over, since the number may be
    // half written: `1` could still become `12`.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) variable = "DISPLAY=:" + line;
    }
    // A server that has already exited ends the wait early, and the empty `variable` then leads to
    // the exception below.
    return !variable.empty() || server.ExitStatus();
  });
  if (variable.empty()) throw std::runtime_error("Xvfb did not start: " + ReadFile(logFile).value_or(""));
}

VirtualDisplay::~VirtualDisplay() {
  // Asked politely, it removes its socket.
  server.Signal(SIGTERM);
  // Keeps the destructor from returning while the server is still shutting down.
  server.Wait();
}

// With a height of 720, a pixel at y 20 is sent as 700. The wait means xdotool has finished when
// this returns.
void VirtualDisplay::Mouse(Vec2 pixel, const std::vector<std::string>& command) const {
  std::vector<std::string> words{"xdotool", "mousemove", std::to_string(RoundToInt(pixel.x)),
                                 std::to_string(720 - RoundToInt(pixel.y))};
  words.insert(words.end(), command.begin(), command.end());
  ChildProcess(words, {.environment = {variable}}).Wait();
}

Image VirtualDisplay::Picture() const {
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> link(
      xcb_connect(variable.substr(variable.find('=') + 1).c_str(), nullptr), xcb_disconnect);
  // `xcb_connect` doesn't return null on failure, so the error has to be asked for.
  if (xcb_connection_has_error(link.get())) throw std::runtime_error("cannot reach " + variable);
  const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(link.get())).data;
  const Vec2i size{screen.width_in_pixels, screen.height_in_pixels};
  const std::unique_ptr<xcb_get_image_reply_t, void (*)(void*)> reply(
      xcb_get_image_reply(link.get(),
                          xcb_get_image(link.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root, 0, 0, size.x, size.y, ~0u),
                          nullptr),
      free);
  // The server was started with 24 bits a pixel, which it keeps in four bytes: blue, green, red and a spare.
  if (!reply || xcb_get_image_data_length(reply.get()) != size.x * size.y * 4) {
    throw std::runtime_error("cannot read the screen of " + variable);
  }
  // Points into `reply`, which must live until the copying is done.
  const uint8_t* bytes = xcb_get_image_data(reply.get());
  Image picture = Image::Filled(size, {});
  // The data starts with the top row, which is the highest y in the picture, so rows are filled
  // downwards while `bytes` only moves forward.
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x, bytes += 4)
      picture.Set({x, y}, Color{bytes[2] / 255.0f, bytes[1] / 255.0f, bytes[0] / 255.0f});
  }
  return picture;
}

}  // namespace varnokast
