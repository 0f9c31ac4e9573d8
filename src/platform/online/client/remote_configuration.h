#pragma once

#include "platform/online/client/hosted_services.h"

namespace varnokast {

/// The values that the services hand to every game, as last fetched in this run.
class RemoteConfiguration : public Object {
 public:
  static RemoteConfiguration& Current() { return Runtime::Current().Get<RemoteConfiguration>(); }

  /// Throws a ServiceError, and then keeps the values that it had.
  Task<> Fetch(std::string environmentId);

  /// The fallback when the key is missing or holds something else.
  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    try {
      return ReadReply<T>(values[key]);
    } catch (const ServiceError&) {
      return fallback;
    }
  }

 private:
  Node values;
};

}  // namespace varnokast
