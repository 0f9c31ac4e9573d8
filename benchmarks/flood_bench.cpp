#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "platform/base/files.h"
#include "support/flood.h"
#include "support/home_screen.h"
#include "support/processes.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

/// The processor time that a process has had, user and system, in seconds.
double ProcessorSeconds(int process) {
  const std::string stat = ReadFile(fmt::format("/proc/{}/stat", process)).value_or("");
  const size_t named = stat.rfind(')');
  if (named == std::string::npos) throw std::runtime_error("the battle server has ended");
  // After the name come the state and eleven more fields, then the user and the system time in ticks.
  std::istringstream fields(stat.substr(named + 2));
  std::string skipped;
  for (int field = 0; field < 11; ++field) fields >> skipped;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A duel of two phones of the rig on a real battle server that the real services launch: its processor time a second
/// while the battle goes on as it is, and then in as long again while strangers flood its table from six loopback
/// addresses with connections that never greet and with datagrams of garbage.
void FloodedBattleServer(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr double kSeconds = 10;
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  Rig rig;
  std::vector<Runtime*> phones;
  try {
    phones = PlayDuelOnline(rig, services.Url());
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }
  const std::vector<int> servers = ProcessesWith(folder.Path() + "/battle-start-files");
  if (servers.size() != 1) return state.SkipWithError("the services run no battle server");
  rig.Run(2);

  // Milliseconds of the server's processor time a second of real time.
  const auto measure = [&] {
    const double before = ProcessorSeconds(servers[0]);
    const Clock::time_point from = Clock::now();
    rig.Run(static_cast<float>(kSeconds));
    const std::chrono::duration<double> lasted = Clock::now() - from;
    return 1000 * (ProcessorSeconds(servers[0]) - before) / lasted.count();
  };
  double quiet = 0, flooded = 0;
  int strangers = 0;
  for (auto _ : state) {
    quiet = measure();
    const Flood flood(folder.Path() + "/services.log");
    flooded = measure();
    strangers = flood.Connected();
  }
  const bool stayed =
      std::ranges::all_of(phones, [](Runtime* phone) { return On(*phone), WaitingStartGame::BattleHasStarted(); });
  // Stopping them cleanly ends the battle that they launched.
  services.Process().Signal(SIGTERM);
  services.Process().Wait();
  if (strangers == 0) return state.SkipWithError("no stranger reached the battle server");
  if (!stayed) return state.SkipWithError("a phone has left the battle");
  fmt::print("Connections of strangers that the battle server took and dropped: {}\n", strangers);
  state.counters["battle_quiet_cpu_ms_per_s"] = quiet;
  state.counters["battle_flooded_cpu_ms_per_s"] = flooded;
}
BENCHMARK(FloodedBattleServer)
    ->Name("battle_quiet_cpu_ms_per_s,battle_flooded_cpu_ms_per_s")
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace varnokast
