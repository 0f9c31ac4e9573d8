#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/describe.h"
#include "platform/online/trust/crypto.h"

namespace varnokast {

class Database;

/// Seconds since 1970.
using WallClock = std::function<double()>;

/// Who a battle server is.
struct BattleCredential {
  std::string battleId;
  std::string queueName;
  std::vector<std::string> playerIds;
  RECORD(BattleCredential, (battleId, queueName, playerIds))
};

/// Issues and checks the tokens that callers show. A token carries its own meaning, so it outlasts a restart of the
/// services. All keys derive from one seed that is made on the first start.
class Tokens {
 public:
  Tokens(Database& database, WallClock now);

  std::string IssueAccess(const std::string& playerId, double seconds) const;
  std::string IssueRenewal(const std::string& playerId, double seconds) const;
  std::string IssueCredential(const BattleCredential& battle, double seconds) const;
  std::string IssueChallenge(double seconds) const;

  // These throw a Refusal: 401 for a token that is missing, forged or expired, 403 for one of another kind.
  std::string PlayerOf(std::string_view accessToken) const;
  std::string PlayerRenewedBy(std::string_view renewalToken) const;
  BattleCredential BattleOf(std::string_view credential) const;
  void RequireChallenge(std::string_view challenge) const;

  /// Names these services, and reveals nothing of their keys.
  const std::string& ServicesId() const { return servicesId; }

  const SigningKey& TicketKey() const { return ticketKey; }

 private:
  Tokens(const std::string& seed, WallClock now);
  std::string Issue(const char* kind, std::string subject, double seconds) const;
  std::string SubjectOf(const char* kind, std::string_view token) const;

  WallClock now;
  SealingKey tokenKey;
  SigningKey ticketKey;
  std::string servicesId;
};

}  // namespace varnokast
