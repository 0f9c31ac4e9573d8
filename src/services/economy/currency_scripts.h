#pragma once

#include "game/progression/tech_tree/tech_tree_records.h"
#include "services/economy/balances.h"

namespace varnokast {

/// "Claimx2SoftHardCurrency", which pays the last reward a second time once, the shop's free pack, and the developer's
/// grant, which only
/// services configured for development give.
class CurrencyScripts {
 public:
  CurrencyScripts(const ServiceContext& context, Balances& balances);

 private:
  CloudCodeGenericResponse Claimx2SoftHardCurrency(const std::string& playerId);
  CloudCodeGenericResponse ClaimFreeSoftHardCurrency(const std::string& playerId);
  CloudCodeGenericResponse AddSoftHardCurrencysToPlayerForTest(const std::string& playerId);

  ServiceContext context;
  Balances& balances;
};

}  // namespace varnokast
