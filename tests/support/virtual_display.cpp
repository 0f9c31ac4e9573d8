#include "support/virtual_display.h"

#include <csignal>
#include <sstream>
#include <thread>

#include "platform/base/files.h"

namespace varnokast {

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
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) variable = "DISPLAY=:" + line;
    }
    return !variable.empty() || server.ExitStatus();
  });
  if (variable.empty()) throw std::runtime_error("Xvfb did not start: " + ReadFile(logFile).value_or(""));
}

VirtualDisplay::~VirtualDisplay() {
  // Asked politely, it removes its socket.
  server.Signal(SIGTERM);
  server.Wait();
}

void VirtualDisplay::Mouse(Vec2 pixel, const std::vector<std::string>& command) const {
  std::vector<std::string> words{"xdotool", "mousemove", std::to_string(RoundToInt(pixel.x)),
                                 std::to_string(720 - RoundToInt(pixel.y))};
  words.insert(words.end(), command.begin(), command.end());
  ChildProcess(words, {.environment = {variable}}).Wait();
}

}  // namespace varnokast
