#include "platform/net/replication/remote_client.h"

namespace varnokast::net {

bool RemoteClient::Charge(size_t bytes, double now) {
  struct Allowance {
    double perSecond;
    double burst;
  };
  // One tap orders a whole army, each unit with its own list of targets: that is the most that a player sends.
  constexpr Allowance kPlayer{512 * 1024, 2048 * 1024};
  constexpr Allowance kStranger{1024, 16 * 1024};
  constexpr double kCostOfHandling = 64;

  const Allowance& allowance = stage == Stage::Admitted ? kPlayer : kStranger;
  debt = std::max(0.0, debt - (now - std::exchange(chargedAt, now)) * allowance.perSecond);
  debt += static_cast<double>(bytes) + kCostOfHandling;
  return IsLocal() || debt <= allowance.burst;
}

}  // namespace varnokast::net
