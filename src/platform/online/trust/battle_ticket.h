#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/base/describe.h"

namespace varnokast {

struct BattleLaunch;
class SigningKey;

/// The services' word that a player may enter one battle.
struct BattleTicket {
  std::string battleId;
  std::string playerId;
  std::string playerName;
  bool spectator = false;
  double expiresAt = 0;  ///< seconds since 1970
  std::string serial;

  std::string SignedBy(const SigningKey& key) const;

  RECORD(BattleTicket, (battleId, playerId, playerName, spectator, expiresAt, serial))
};

/// A battle server's doorman.
class BattleTicketChecker {
 public:
  explicit BattleTicketChecker(const BattleLaunch& launch);

  /// The ticket, if it is genuine, for this battle and this login, not expired at `now` (seconds since 1970) and never
  /// admitted before. A refusal does not use a ticket up.
  std::optional<BattleTicket> Admit(std::string_view signedTicket, const std::string& playerId, double now);
  /// Whether the ticket is genuine, for this battle, not expired and never admitted: what Admit would take from a
  /// player yet to be named. Uses nothing up.
  bool MayPresent(std::string_view signedTicket, double now) const;

 private:
  std::optional<BattleTicket> Read(std::string_view signedTicket, double now) const;

  std::string battleId;
  std::string ticketKey;
  std::unordered_set<std::string> usedSerials;
};

}  // namespace varnokast
