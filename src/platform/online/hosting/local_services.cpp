/*
 * Finds or starts this machine's services and watches over them from a thread of its own. File
 * locks coordinate the processes: `serving` shows whether services run, "starting.lock" lets one
 * game at a time start them, and `playing` is held shared from construction on. Within the game,
 * the mutex `joining` keeps Join and the keeper apart.
 */
#include "platform/online/hosting/local_services.h"

#include <filesystem>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace varnokast {

LocalServices::LocalServices(std::string dataFolder) : folder(std::move(dataFolder)) { folder.playing.TakeShared(); }

std::string LocalServices::Join() {
  std::string url;
  {
    const std::lock_guard lock(joining);
    url = JoinNow();
  }
  // Reached only when the services are up; if JoinNow throws, no keeper is started.
  if (!keeper.joinable()) keeper = std::jthread([this](std::stop_token stop) { Keep(stop); });
  return url;
}

void LocalServices::Keep(std::stop_token stop) {
  using namespace std::chrono_literals;
  std::unique_lock lock(joining);
  bool failed = false;
  // The wait gives up the mutex, so Join can get in between looks. It returns false after each
  // second and true once a stop is requested.
  while (!looking.wait_for(lock, stop, 1s, [&] { return stop.stop_requested(); })) {
    if (Running()) continue;
    // Whatever ended them, they come back where the battle servers and the other games last found them.
    try {
      JoinNow();
      Log("The services of this machine had stopped and are started again");
      failed = false;
    } catch (const std::exception& error) {
      // Warns once per outage, not every second.
      if (!failed) LogWarning("{}", error.what());
      failed = true;
    }
  }
}

std::string LocalServices::JoinNow() {
  FileLock starting(folder.File("starting.lock"));
  starting.TakeExclusive();
  // Asked only under the starting lock, since another game may have started them while this one
  // waited for it.
  if (!Running()) {
    // Other games may still hold the last address, so it is the first choice.
    const std::string lastUrl = ReadFile(folder.UrlFile()).value_or("");
    // A URL ending in ":5000" gives "5000". With no URL, rfind gives npos, which plus one wraps to
    // 0, and the port is empty.
    const std::string lastPort = lastUrl.substr(lastUrl.rfind(':') + 1);
    // Port 0 lets the system pick a free one if the old port is unknown or fails.
    if ((lastPort.empty() || !Start("127.0.0.1:" + lastPort)) && !Start("127.0.0.1:0")) {
      throw std::runtime_error("the local services did not start: see " + folder.File("services.log"));
    }
  }
  return ReadFile(folder.UrlFile()).value_or("");
}

bool LocalServices::Running() {
  if (!folder.serving.TryExclusive()) return true;
  // Let go at once, or this game would itself pass for running services.
  folder.serving.Release();
  return false;
}

bool LocalServices::Start(const std::string& address) {
  using namespace std::chrono_literals;
  // The old file has to go first, because its return is the sign that the new process is up.
  std::filesystem::remove(folder.UrlFile());
  started = std::make_unique<ChildProcess>(
      std::vector<std::string>{ProgramFolder() + "/varnokast-services", "--listen", address, "--data", folder.path,
                               "--while-played"},
      ChildProcess::Options{.outputFile = folder.File("services.log"), .detached = true});
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!std::filesystem::exists(folder.UrlFile())) {
    if (started->ExitStatus() || std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace varnokast
