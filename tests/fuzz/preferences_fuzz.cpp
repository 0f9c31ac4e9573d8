// Starts the game on a preferences file that anybody could have edited, or that a crash could have cut short. See
// docs/architecture.md.
//
// The input is the whole file and, after a NUL byte if it has one, the profile's device secret, which is otherwise made
// on the first start. The game starts on them as at any start, with the services in reach: it reads its caches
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

void Start(std::string_view input) {
  Rig rig;
  const std::string profile = rig.Folder() + "/phone/";
  std::filesystem::create_directories(profile);
  const size_t end = input.find('\0');
  WriteFileAtomically(profile + "preferences.json", input.substr(0, end));
  if (end != std::string_view::npos) WriteFileAtomically(profile + "device-secret", input.substr(end + 1));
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
  // A damaged device secret is an error that the player is told of.
  static const LogFilter filter = AbortOnErrors("device-secret cannot be read");
  Start(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
