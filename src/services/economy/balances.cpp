/*
 * Keeps one row per player and currency, and changes it through single SQL statements that hold
 * the amount between 0 and the cap. A missing row counts as 0, so no player needs rows set up
 * beforehand. Rewards also go through a second table, which remembers each player's last one and
 * whether it was doubled.
 */
#include "services/economy/balances.h"

#include "game/account/records/cloud_replies.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

Balances::Balances(const ServiceContext& context) : database(context.database) {
  database.Migrate("economy", {R"(
    CREATE TABLE balances (
      player_id TEXT REFERENCES players, currency TEXT, amount INTEGER NOT NULL, PRIMARY KEY (player_id, currency))
  )",
                               R"(
    CREATE TABLE last_rewards (player_id TEXT PRIMARY KEY REFERENCES players, soft_currency INTEGER NOT NULL,
                               doubled INTEGER NOT NULL)
  )"});
  // The handler keeps a pointer to this object, which must therefore stay where it is for as long
  // as the router can call it.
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
  if (amount < 0) throw std::invalid_argument("a credit is never negative");
  // The amount is cut before it is bound, so the sum inside the statement stays far from the limit
  // of a 64-bit integer. A balance of 2147483600 credited with 100 ends at 2147483647.
  database.Execute(
      "INSERT INTO balances VALUES (?1, ?2, min(?3, ?4)) "
      "ON CONFLICT DO UPDATE SET amount = min(amount + excluded.amount, ?4)",
      {playerId, currencyId, std::min(amount, kMostOfACurrency), kMostOfACurrency});
}

bool Balances::Debit(const std::string& playerId, const char* currencyId, int64_t amount) {
  if (amount < 0) throw std::invalid_argument("a debit is never negative");
  // Nothing to take succeeds even for a player without a row, where the update below would match
  // none.
  if (amount == 0) return true;
  // Test and subtraction are one statement, so the balance cannot change between them. A missing
  // row or too small an amount changes no row, which gives false.
  return database.Execute(
             "UPDATE balances SET amount = amount - ?1 WHERE player_id = ?2 AND currency = ?3 AND amount >= ?1",
             {amount, playerId, currencyId}) == 1;
}

void Balances::CreditReward(const std::string& playerId, int64_t softCurrency, std::optional<int64_t> shown) {
  database.Transact([&] {
    Credit(playerId, kSoftCurrencyId, softCurrency);
    // A new reward replaces the old one and clears its flag, so an older reward not yet doubled is
    // lost. If 50 is credited and 80 shown, doubling later pays 80.
    database.Execute("INSERT OR REPLACE INTO last_rewards VALUES (?, ?, 0)", {playerId, shown.value_or(softCurrency)});
  });
}

int64_t Balances::DoubleLastReward(const std::string& playerId) {
  int64_t doubled = 0;
  database.Transact([&] {
    doubled = database.Integer("SELECT soft_currency FROM last_rewards WHERE player_id = ? AND doubled = 0", {playerId})
                  .value_or(0);
    // This leaves only the lambda, with nothing changed. No row, a reward already doubled and a
    // stored reward of 0 all end here.
    if (doubled == 0) return;
    Credit(playerId, kSoftCurrencyId, doubled);
    database.Execute("UPDATE last_rewards SET doubled = 1 WHERE player_id = ?", {playerId});
  });
  return doubled;
}

}  // namespace varnokast
