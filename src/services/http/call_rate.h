#pragma once

#include <string>
#include <unordered_map>

#include "services/http/refusal.h"

namespace varnokast {

/// How often each caller may make one kind of call: a burst of `burst` calls, and then one every `interval` seconds.
class CallRate {
 public:
  CallRate(int burst, double interval) : burst(burst), interval(interval) {}

  /// Throws a Refusal, 429, when the caller has used up his calls at `now`, in seconds.
  void Charge(const std::string& callerId, double now, const char* what);

 private:
  struct Allowance {
    double calls = 0;
    double at = 0;
  };

  int burst;
  double interval;
  std::unordered_map<std::string, Allowance> allowances;
};

}  // namespace varnokast
