#include "support/game_process.h"

#include <fmt/core.h>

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

GameProcess::GameProcess(const std::string& home, const std::string& profile)
    : logFile(fmt::format("{}/{}.log", home, profile)) {
  const std::string displayFile = fmt::format("{}/{}.display", home, profile);
  screen.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"},
                 ChildProcess::Options{.outputFile = displayFile});
  // It prints the number that it found free on a line of its own, perhaps among warnings.
  const bool shown = Eventually([&] {
    std::istringstream lines(ReadFile(displayFile).value_or(""));
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) display = "DISPLAY=:" + line;
    }
    return !display.empty();
  });
  if (!shown) throw std::runtime_error("Xvfb did not start: " + ReadFile(displayFile).value_or(""));

  game.emplace(
      std::vector<std::string>{ProgramFolder() + "/varnokast", "--profile", profile},
      ChildProcess::Options{.outputFile = logFile,
                            .environment = {display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "LP_NUM_THREADS=2",
                                            "XDG_DATA_HOME=" + home, "XDG_CONFIG_HOME=" + home}});
}

GameProcess::~GameProcess() {
  game.reset();
  // Asked politely, the display removes its socket.
  screen->Signal(SIGTERM);
  screen->Wait();
}

void GameProcess::Click(Vec2 pixel) const {
  const std::string x = std::to_string(RoundToInt(pixel.x));
  const std::string y = std::to_string(720 - RoundToInt(pixel.y));
  ChildProcess({"xdotool", "mousemove", x, y, "click", "1"}, {.environment = {display}}).Wait();
}

std::string GameProcess::Output() const { return ReadFile(logFile).value_or(""); }

std::vector<std::string> GameProcess::Logged(std::string_view marker) const {
  std::vector<std::string> found;
  std::istringstream lines(Output());
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    if (const size_t at = line.find(marker); at != std::string::npos) found.push_back(line.substr(at + marker.size()));
  }
  return found;
}

}  // namespace varnokast
