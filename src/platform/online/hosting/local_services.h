#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/base/child_process.h"
#include "platform/online/hosting/services_folder.h"

namespace varnokast {

/// The services of this machine, for a game that was given no address. They run for as long as any such game does:
/// once joined, they are started again whenever they stop, so that a battle server reporting a result finds them.
class LocalServices {
 public:
  explicit LocalServices(std::string dataFolder);

  /// Their address, after starting them if nobody has; that takes some milliseconds. Throws if they do not come up.
  std::string Join();

 private:
  std::string JoinNow();
  bool Running();
  bool Start(const std::string& address);
  void Keep(std::stop_token stop);

  ServicesFolder folder;
  std::unique_ptr<ChildProcess> started;
  std::mutex joining;
  std::condition_variable_any looking;
  std::jthread keeper;  ///< last, so that it stops before the rest goes
};

}  // namespace varnokast
