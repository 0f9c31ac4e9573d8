#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace varnokast {

/// Strangers at the port of each battle server that the services launch, which their log tells, from loopback
/// addresses of their own, until it is destroyed: connections that never greet, again and again as the servers drop
/// them, and datagrams of garbage.
class Flood {
 public:
  explicit Flood(std::string servicesLog) : worker([this, log = std::move(servicesLog)] { Run(log); }) {}
  ~Flood() { stop = true; }

  /// Connections that a server took before it dropped them.
  int Connected() const { return connected; }

 private:
  static constexpr int kAddresses = 6;
  static constexpr size_t kPeersOfAnAddress = 256;

  void Run(const std::string& servicesLog);

  std::atomic<bool> stop = false;
  std::atomic<int> connected = 0;
  std::jthread worker;
};

}  // namespace varnokast
