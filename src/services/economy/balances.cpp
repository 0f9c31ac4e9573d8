#include "services/economy/balances.h"

#include "game/account/records/cloud_replies.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

Balances::Balances(const ServiceContext& context) : database(context.database) {
  database.Migrate("economy", {R"(
    CREATE TABLE balances (
      player_id TEXT REFERENCES players, currency TEXT, amount INTEGER NOT NULL, PRIMARY KEY (player_id, currency))
  )"});
  context.router.ForPlayers(paths::kBalances, [this](const std::string& playerId, const Node&) {
    return OrderedMap<std::string, int64_t>{{kSoftCurrencyId, Of(playerId, kSoftCurrencyId)},
                                            {kHardCurrencyId, Of(playerId, kHardCurrencyId)}};
  });
}

int64_t Balances::Of(const std::string& playerId, const char* currencyId) const {
  return database.Integer("SELECT amount FROM balances WHERE player_id = ? AND currency = ?", {playerId, currencyId})
      .value_or(0);
}

void Balances::Credit(const std::string& playerId, const char* currencyId, int64_t amount) {
  database.Execute("INSERT INTO balances VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET amount = amount + excluded.amount",
                   {playerId, currencyId, amount});
}

}  // namespace varnokast
