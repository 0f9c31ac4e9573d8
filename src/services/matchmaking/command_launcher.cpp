#include "services/matchmaking/command_launcher.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "platform/base/child_process.h"
#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace varnokast {
namespace {

/// When the system started that process, in its own ticks, which tells it from a later one of the same number. Nothing
/// once it has ended, even if nobody has reaped it yet.
std::optional<uint64_t> StartOf(int processId) {
  const std::string stat = ReadFile(fmt::format("/proc/{}/stat", processId)).value_or("");
  // The program's name, in parentheses, may hold spaces of its own.
  std::istringstream fields(stat.substr(std::min(stat.size(), stat.rfind(')') + 1)));
  std::string state;
  fields >> state;
  constexpr int kFieldsBeforeStart = 18;  // after the state
  std::string skipped;
  for (int field = 0; field < kFieldsBeforeStart; ++field) fields >> skipped;
  uint64_t start = 0;
  if (!(fields >> start) || state == "Z" || state == "X") return std::nullopt;
  return start;
}

/// Where a battle server said that it listens.
struct Listening {
  std::string address;
  uint16_t port = 0;
  RECORD(Listening, (address, port))
};

/// What a battle leaves in the folder: its start file, once it runs which process serves it, and once it is left
/// running where it listens.
struct BattleFiles {
  std::string startFile;
  std::string processFile;
  std::string listeningFile;
  bool kept = false;

  BattleFiles(const std::string& folder, const std::string& battleId)
      : startFile(fmt::format("{}/{}.json", folder, battleId)),
        processFile(fmt::format("{}/{}.process", folder, battleId)),
        listeningFile(fmt::format("{}/{}.listening", folder, battleId)) {}
  BattleFiles(const BattleFiles&) = delete;
  ~BattleFiles() {
    if (kept) return;
    unlink(startFile.c_str());
    unlink(processFile.c_str());
    unlink(listeningFile.c_str());
  }

  void Keep(const std::string& address, uint16_t port) {
    kept = true;
    if (!address.empty()) WriteFileAtomically(listeningFile, ToJson(Listening{address, port}));
  }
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
  CommandProcess(const std::vector<std::string>& command, const std::string& folder, const BattleLaunch& launch)
      : files(folder, launch.battleId), process(Start(command, launch)) {
    const std::optional<uint64_t> start = StartOf(process.Id());
    WriteFileAtomically(files.processFile, fmt::format("{} {}", process.Id(), start.value_or(0)));
  }

  bool HasEnded() override { return process.ExitStatus().has_value(); }
  void LeaveRunning(const std::string& address, uint16_t port) override {
    files.Keep(address, port);
    process.Release();
  }

 private:
  ChildProcess Start(const std::vector<std::string>& command, const BattleLaunch& launch) {
    const std::string record = ToJson(launch);
    WriteFileAtomically(files.startFile, record);
    // A command that starts the server elsewhere passes its input on, since the file is only here.
    return ChildProcess(FillIn(command, files.startFile, launch.port), {.input = record});
  }

  BattleFiles files;
  ChildProcess process;
};

/// A server that is no child of ours: one that an earlier services process launched, or that the battle launcher
/// forked.
class TakenOverProcess : public BattleProcess {
 public:
  TakenOverProcess(const std::string& folder, const std::string& battleId, int processId, uint64_t start)
      : files(folder, battleId), processId(processId), start(start) {}
  /// Has the launcher fork the server of a battle, after writing its start file, and then the file of its process.
  TakenOverProcess(const std::string& folder, const BattleLaunch& launch, BattleForker& forker)
      : files(folder, launch.battleId) {
    const std::string record = ToJson(launch);
    WriteFileAtomically(files.startFile, record);
    // Shown as the command that would have started it, so that it is found by its start file as ever.
    processId = forker.Fork(record, fmt::format("{}/varnokast --battle-server {}", ProgramFolder(), files.startFile));
    start = StartOf(processId).value_or(0);
    WriteFileAtomically(files.processFile, fmt::format("{} {}", processId, start));
  }
  ~TakenOverProcess() override {
    if (!files.kept && processId > 0 && !HasEnded()) kill(processId, SIGTERM);
  }

  bool HasEnded() override { return StartOf(processId) != start; }
  void LeaveRunning(const std::string& address, uint16_t port) override { files.Keep(address, port); }

 private:
  BattleFiles files;
  int processId = 0;
  uint64_t start = 0;
};

}  // namespace

CommandLauncher::CommandLauncher(std::vector<std::string> command, std::string folder)
    : command(std::move(command)), folder(std::move(folder)) {
  std::filesystem::create_directories(this->folder);
  if (this->command.empty()) forker = std::make_unique<BattleForker>(ProgramFolder() + "/varnokast");
}

CommandLauncher::~CommandLauncher() = default;

bool CommandLauncher::PortIsFree(uint16_t port) const {
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const sockaddr_in anyHost{.sin_family = AF_INET, .sin_port = htons(port)};
  const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&anyHost), sizeof anyHost) == 0;
  close(probe);
  return free;
}

std::unique_ptr<BattleProcess> CommandLauncher::Launch(const BattleLaunch& launch) {
  if (forker) return std::make_unique<TakenOverProcess>(folder, launch, *forker);
  return std::make_unique<CommandProcess>(command, folder, launch);
}

std::vector<LeftBattle> CommandLauncher::TakeOver() {
  std::vector<LeftBattle> running;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".json") {
      if (path.extension() != ".process" && path.extension() != ".listening") std::filesystem::remove_all(path);
      continue;
    }
    const std::string battleId = path.stem();
    std::istringstream process(ReadFile(fmt::format("{}/{}.process", folder, battleId)).value_or(""));
    int processId = 0;
    uint64_t start = 0;
    process >> processId >> start;
    auto taken = std::make_unique<TakenOverProcess>(folder, battleId, processId, start);
    std::optional<BattleLaunch> launch = FromJson<BattleLaunch>(ReadFile(path).value_or(""));
    if (processId <= 0 || taken->HasEnded() || !launch || launch->battleId != battleId) continue;
    const std::optional<std::string> listeningText = ReadFile(fmt::format("{}/{}.listening", folder, battleId));
    const std::optional<Listening> listening = listeningText ? FromJson<Listening>(*listeningText) : std::nullopt;
    if (listening && listening->port != 0) launch->port = listening->port;
    running.push_back({std::move(*launch), std::move(taken), listening ? listening->address : ""});
  }
  // A process file whose start file is gone is all that is left of a battle.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!std::filesystem::exists(std::filesystem::path(entry.path()).replace_extension(".json"))) {
      std::filesystem::remove(entry.path());
    }
  }
  return running;
}

}  // namespace varnokast
