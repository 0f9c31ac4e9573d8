#pragma once

#include <memory>
#include <string>

#include "platform/base/child_process.h"
#include "platform/online/hosting/services_folder.h"

namespace varnokast {

/// The services of this machine, for a game that was given no address. They run for as long as any such game does.
class LocalServices {
 public:
  explicit LocalServices(std::string dataFolder);

  /// Their address, after starting them if nobody has; that takes some milliseconds. Throws if they do not come up.
  std::string Join();

 private:
  bool Running();
  bool Start(const std::string& address);

  ServicesFolder folder;
  std::unique_ptr<ChildProcess> started;
};

}  // namespace varnokast
