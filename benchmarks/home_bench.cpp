#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "platform/base/child_process.h"
#include "platform/base/files.h"
#include "support/home_screen.h"
#include "support/rig.h"

namespace varnokast {
namespace {

/// A first launch of the real program, which also starts the local services and makes an account. The player has
/// played the tutorial, which a new one is taken into first, so that the launch ends on the home screen.
void LaunchToHome(benchmark::State& state) {
  using namespace std::chrono_literals;
  using SteadyClock = std::chrono::steady_clock;
  double slowest = 0;
  for (auto _ : state) {
    const TemporaryFolder folder;
    const std::string log = folder.Path() + "/game.log";
    MarkTutorialPlayed(folder.Path() + "/varnokast/profiles/default/preferences.json");
    const SteadyClock::time_point began = SteadyClock::now();
    ChildProcess game({ProgramFolder() + "/varnokast"},
                      {.outputFile = log,
                       .environment = {"XDG_DATA_HOME=" + folder.Path(), "XDG_CONFIG_HOME=" + folder.Path(),
                                       "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"}});
    while (ReadFile(log).value_or("").find("The home screen is ready") == std::string::npos) {
      if (game.ExitStatus() || SteadyClock::now() > began + 20s) return state.SkipWithError("no home screen came");
      std::this_thread::sleep_for(2ms);
    }
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(SteadyClock::now() - began).count());
  }
  state.counters["home_ready_ms"] = slowest;
}
BENCHMARK(LaunchToHome)->Name("home_ready_ms")->Iterations(3);

}  // namespace
}  // namespace varnokast
