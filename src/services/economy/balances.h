#pragma once

#include "services/service_context.h"

namespace varnokast {

/// What each player has of each currency. Players read their balances; only the services' own rules change them.
class Balances {
 public:
  explicit Balances(const ServiceContext& context);

  int64_t Of(const std::string& playerId, const char* currencyId) const;
  void Credit(const std::string& playerId, const char* currencyId, int64_t amount);

 private:
  Database& database;
};

}  // namespace varnokast
