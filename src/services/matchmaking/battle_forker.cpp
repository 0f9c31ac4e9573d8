#include "services/matchmaking/battle_forker.h"

#include <unistd.h>

#include "platform/base/log.h"
#include "platform/online/hosting/battle_forks.h"

namespace varnokast {
namespace {

/// Loading the content takes the launcher a second or two, more on a busy machine.
constexpr int kSecondsToAnswer = 30;

}  // namespace

BattleForker::BattleForker(std::string program) : program(std::move(program)) { Start(); }

BattleForker::~BattleForker() { Stop(); }

int BattleForker::Fork(const std::string& record, const std::string& title) {
  for (int attempt = 0;; ++attempt) {
    if (launcher && !launcher->ExitStatus()) {
      try {
        // The servers write where we do now, also after the log was opened again.
        SendForkRequest(socket, record, title, STDERR_FILENO);
        return ReceiveForkAnswer(socket, kSecondsToAnswer);
      } catch (const std::exception&) {
        // One that runs on could not fork, or is still loading.
        if (attempt > 0 || !launcher->ExitStatus()) throw;
      }
    } else if (attempt > 0) {
      throw std::runtime_error("the battle launcher does not start");
    }
    LogWarning("The battle launcher has ended, with {}, and is started again",
               launcher ? launcher->ExitStatus().value_or(0) : 0);
    Stop();
    Start();
  }
}

void BattleForker::Start() {
  const std::array<int, 2> sockets = MakeForkSockets();
  socket = sockets[0];
  try {
    launcher = std::make_unique<ChildProcess>(std::vector<std::string>{program, "--battle-launcher"},
                                              ChildProcess::Options{.inputDescriptor = sockets[1]});
  } catch (...) {
    close(sockets[0]);
    close(sockets[1]);
    socket = -1;
    throw;
  }
  close(sockets[1]);
}

void BattleForker::Stop() {
  // Closing our end tells it to go; it is reaped, or killed if it does not.
  if (socket >= 0) close(socket);
  socket = -1;
  if (launcher && !launcher->ExitStatus()) {
    for (int wait = 0; wait < 100 && !launcher->ExitStatus(); ++wait) usleep(10'000);
  }
  launcher.reset();
}

}  // namespace varnokast
