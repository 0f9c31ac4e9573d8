#include "support/game_process.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/base/files.h"

namespace varnokast {

GameProcess::GameProcess(const std::string& home, const std::string& profile)
    : logFile(fmt::format("{}/{}.log", home, profile)), display(fmt::format("{}/{}.display", home, profile)) {
  game.emplace(
      std::vector<std::string>{ProgramFolder() + "/varnokast", "--profile", profile},
      ChildProcess::Options{.outputFile = logFile,
                            .environment = {display.Variable(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                            "LP_NUM_THREADS=2", "XDG_DATA_HOME=" + home, "XDG_CONFIG_HOME=" + home}});
}

void GameProcess::Click(Vec2 pixel) const { display.Mouse(pixel, {"click", "1"}); }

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
