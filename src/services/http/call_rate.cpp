#include "services/http/call_rate.h"

#include <algorithm>

namespace varnokast {

void CallRate::Charge(const std::string& callerId, double now, const char* what) {
  // Forgets those who have their whole burst back, so that the table stays small.
  if (allowances.size() > 10000) {
    std::erase_if(allowances,
                  [&](const auto& entry) { return entry.second.calls + (now - entry.second.at) / interval >= burst; });
  }
  const auto [found, added] = allowances.try_emplace(callerId, Allowance{static_cast<double>(burst), now});
  Allowance& allowance = found->second;
  allowance.calls = std::min<double>(burst, allowance.calls + (now - allowance.at) / interval);
  allowance.at = now;
  if (allowance.calls < 1) throw Refusal(429, "TooManyRequests", std::string(what) + " too often: wait a few seconds");
  allowance.calls -= 1;
}

}  // namespace varnokast
