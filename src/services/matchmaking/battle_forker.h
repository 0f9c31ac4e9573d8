#pragma once

#include <memory>
#include <string>

#include "platform/base/child_process.h"

namespace varnokast {

/// The battle launcher of this machine: a `varnokast --battle-launcher` that has loaded the content once, and forks a
/// battle server from itself for each request. It is started with this object, and ends with it, while the servers
/// that it forked run on.
class BattleForker {
 public:
  explicit BattleForker(std::string program);
  ~BattleForker();
  BattleForker(const BattleForker&) = delete;

  /// The new server's process id. Waits while a launcher that was just started still loads; one that has gone is
  /// started again, once. Throws when no server could be started.
  int Fork(const std::string& record, const std::string& title);

 private:
  void Start();
  void Stop();

  std::string program;
  int socket = -1;
  std::unique_ptr<ChildProcess> launcher;
};

}  // namespace varnokast
