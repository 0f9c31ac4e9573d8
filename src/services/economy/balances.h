#pragma once

#include <optional>

#include "services/service_context.h"

namespace varnokast {

/// What each player has of each currency. Players read their balances; only the services' own rules change them.
///
/// A balance stays within 0 and the most that the game's 32-bit copy holds: a credit beyond it is cut there.
class Balances {
 public:
  static constexpr int64_t kMostOfACurrency = INT32_MAX;

  explicit Balances(const ServiceContext& context);

  int64_t Of(const std::string& playerId, const char* currencyId) const;
  void Credit(const std::string& playerId, const char* currencyId, int64_t amount);
  /// Takes `amount` if the player has that much, and tells whether it did.
  bool Debit(const std::string& playerId, const char* currencyId, int64_t amount);

  /// Credits what a battle or a campaign stage paid in soft currency, and keeps the reward as the player is shown it,
  /// by default that same amount, as the one that he may have doubled once. A reward of 0 leaves nothing to double.
  void CreditReward(const std::string& playerId, int64_t softCurrency, std::optional<int64_t> shown = {});
  /// Credits the last reward once more, and tells how much: 0 when there is none or it was doubled already.
  int64_t DoubleLastReward(const std::string& playerId);

 private:
  Database& database;
};

}  // namespace varnokast
