#include "services/economy/currency_scripts.h"

#include <fmt/core.h>

#include "game/account/records/cloud_replies.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

CurrencyScripts::CurrencyScripts(const ServiceContext& context, Balances& balances)
    : context(context), balances(balances) {
  context.router.ForPlayers(
      paths::CloudScript("Claimx2SoftHardCurrency"),
      [this](const std::string& playerId, const Node&) { return Claimx2SoftHardCurrency(playerId); });
  context.router.ForPlayers(
      paths::CloudScript("AddSoftHardCurrencysToPlayerForTest"),
      [this](const std::string& playerId, const Node&) { return AddSoftHardCurrencysToPlayerForTest(playerId); });
}

CloudCodeGenericResponse CurrencyScripts::Claimx2SoftHardCurrency(const std::string& playerId) {
  const int64_t doubled = balances.DoubleLastReward(playerId);
  if (doubled == 0) throw Refusal(409, "Conflict", "there is no reward to double");
  return {.response = fmt::format("{} {} more", doubled, kSoftCurrencyId)};
}

CloudCodeGenericResponse CurrencyScripts::AddSoftHardCurrencysToPlayerForTest(const std::string& playerId) {
  const DeveloperGrantConfiguration& grant = context.configuration.developerGrant;
  if (!grant.allowed) throw Refusal::Forbidden("these services grant no currency for tests");
  context.database.Transact([&] {
    balances.Credit(playerId, kSoftCurrencyId, grant.softCurrency);
    balances.Credit(playerId, kHardCurrencyId, grant.hardCurrency);
  });
  return {.response =
              fmt::format("{} {} and {} {}", grant.softCurrency, kSoftCurrencyId, grant.hardCurrency, kHardCurrencyId)};
}

}  // namespace varnokast
