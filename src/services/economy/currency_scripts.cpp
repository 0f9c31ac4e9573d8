/*
 * Answers three player calls that hand out soft or hard currency: doubling the last reward,
 * claiming a timed free pack, and a grant for development. Each call changes the balances and
 * replies with a short text of the amounts, or throws a refusal. The time of each player's last
 * free pack is kept in a table here, while the reward to double is kept with the balances.
 */
#include "services/economy/currency_scripts.h"

#include <fmt/core.h>

#include "game/account/records/cloud_replies.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

CurrencyScripts::CurrencyScripts(const ServiceContext& context, Balances& balances)
    : context(context), balances(balances) {
  context.database.Migrate("free_packs", {R"(
    CREATE TABLE free_packs (player_id TEXT PRIMARY KEY REFERENCES players, claimed_at REAL NOT NULL)
  )"});
  context.router.ForPlayers(
      paths::CloudScript("ClaimFreeSoftHardCurrency"),
      [this](const std::string& playerId, const Node&) { return ClaimFreeSoftHardCurrency(playerId); });
  context.router.ForPlayers(
      paths::CloudScript("Claimx2SoftHardCurrency"),
      [this](const std::string& playerId, const Node&) { return Claimx2SoftHardCurrency(playerId); });
  context.router.ForPlayers(
      paths::CloudScript("AddSoftHardCurrencysToPlayerForTest"),
      [this](const std::string& playerId, const Node&) { return AddSoftHardCurrencysToPlayerForTest(playerId); });
}

CloudCodeGenericResponse CurrencyScripts::Claimx2SoftHardCurrency(const std::string& playerId) {
  const int64_t doubled = balances.DoubleLastReward(playerId);
  // The balances report a missing, an already doubled and a zero reward alike as 0, so the player
  // gets the same refusal for all three.
  if (doubled == 0) throw Refusal(409, "Conflict", "there is no reward to double");
  return {.response = fmt::format("{} {} more", doubled, kSoftCurrencyId)};
}

CloudCodeGenericResponse CurrencyScripts::ClaimFreeSoftHardCurrency(const std::string& playerId) {
  const FreePackConfiguration& pack = context.configuration.freePack;
  const double now = context.now();
  // The check, the new claim time and the credit share one transaction, so that a pack is not
  // marked as claimed without being paid.
  context.database.Transact([&] {
    const std::optional<std::string> last =
        context.database.Text("SELECT claimed_at FROM free_packs WHERE player_id = ?", {playerId});
    // The first claim finds no row and passes. After a claim at 1000 with a wait of 3600 seconds,
    // 4599 is refused and 4600 is allowed.
    if (last && now < std::stod(*last) + pack.everySeconds) {
      throw Refusal(409, "Conflict", "the free pack has been claimed already");
    }
    // The time is passed as text, which the column's REAL affinity turns into a number. Replacing
    // the row keeps one per player, so the wait restarts at each claim.
    context.database.Execute("INSERT OR REPLACE INTO free_packs VALUES (?, ?)", {playerId, fmt::format("{}", now)});
    balances.Credit(playerId, kSoftCurrencyId, pack.softCurrency);
  });
  return {.response = fmt::format("{} {}", pack.softCurrency, kSoftCurrencyId)};
}

CloudCodeGenericResponse CurrencyScripts::AddSoftHardCurrencysToPlayerForTest(const std::string& playerId) {
  const DeveloperGrantConfiguration& grant = context.configuration.developerGrant;
  // The flag is false by default, so the grant has to be switched on by configuration.
  if (!grant.allowed) throw Refusal::Forbidden("these services grant no currency for tests");
  // One transaction keeps the two currencies together: a player gets both credits or neither.
  context.database.Transact([&] {
    balances.Credit(playerId, kSoftCurrencyId, grant.softCurrency);
    balances.Credit(playerId, kHardCurrencyId, grant.hardCurrency);
  });
  return {.response =
              fmt::format("{} {} and {} {}", grant.softCurrency, kSoftCurrencyId, grant.hardCurrency, kHardCurrencyId)};
}

}  // namespace varnokast
