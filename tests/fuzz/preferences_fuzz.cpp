// Starts the game on a preferences file that anybody could have edited, or that a crash could have cut short. See
// docs/architecture.md.
//
// The input is the whole file. The game starts on it as at any start, with the services in reach: it reads its caches
// of the player's record, of the changes that were still to be saved and of each campaign's progress, and its
// settings, sends what was pending, and goes on to the home screen, or to a message that waits for the player.

#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "support/hand.h"
#include "support/home_screen.h"

namespace varnokast {
namespace {

constexpr float kSecondsToHome = 20;

void Start(std::string_view preferences) {
  Rig rig;
  std::filesystem::create_directories(rig.Folder() + "/phone");
  WriteFileAtomically(rig.Folder() + "/phone/preferences.json", preferences);
  const Runtime& phone = LaunchGame(rig, "phone");
  // Some files rightly stop the game on its way, such as one from before a wipe, which asks for a restart.
  rig.RunUntil([&] { return phone.ExitCode() || IsHomeShown() || Hand(rig).CanReach("PanelInformation/Accept"); },
               kSecondsToHome);
  rig.Run(1);
}

}  // namespace
}  // namespace varnokast

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnokast;
  // An error is a failure that the game let through.
  static const LogFilter filter([](LogLevel level, std::string_view, std::string_view message) {
    if (level != LogLevel::Error) return true;
    fmt::print(stderr, "{}\n", message);
    std::abort();
  });
  Start(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
