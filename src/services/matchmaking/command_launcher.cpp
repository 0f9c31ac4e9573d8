#include "services/matchmaking/command_launcher.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/child_process.h"
#include "platform/base/codec.h"
#include "platform/base/files.h"

namespace varnokast {
namespace {

struct StartFile {
  std::string path;

  StartFile(std::string path, const BattleLaunch& launch) : path(std::move(path)) {
    WriteFileAtomically(this->path, ToJson(launch));
  }
  StartFile(const StartFile&) = delete;
  ~StartFile() { unlink(path.c_str()); }
};

std::vector<std::string> FillIn(std::vector<std::string> command, const std::string& startFile, uint16_t port) {
  for (std::string& word : command) {
    word = fmt::format(fmt::runtime(word), fmt::arg("programs", ProgramFolder()), fmt::arg("config", startFile),
                       fmt::arg("port", port));
  }
  return command;
}

class CommandProcess : public BattleProcess {
 public:
  CommandProcess(const std::vector<std::string>& command, const std::string& path, const BattleLaunch& launch)
      : startFile(path, launch), process(FillIn(command, path, launch.port)) {}

  bool HasEnded() override { return process.ExitStatus().has_value(); }

 private:
  StartFile startFile;
  ChildProcess process;
};

}  // namespace

CommandLauncher::CommandLauncher(std::vector<std::string> command, std::string folder)
    : command(std::move(command)), folder(std::move(folder)) {
  std::filesystem::remove_all(this->folder);
}

bool CommandLauncher::PortIsFree(uint16_t port) const {
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const sockaddr_in anyHost{.sin_family = AF_INET, .sin_port = htons(port)};
  const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&anyHost), sizeof anyHost) == 0;
  close(probe);
  return free;
}

std::unique_ptr<BattleProcess> CommandLauncher::Launch(const BattleLaunch& launch) {
  return std::make_unique<CommandProcess>(command, fmt::format("{}/{}.json", folder, launch.battleId), launch);
}

}  // namespace varnokast
