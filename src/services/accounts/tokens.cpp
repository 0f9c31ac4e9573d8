/*
 * Seals small claims (a kind, a subject and an expiry) into strings for callers to hold, and opens
 * them again when they are shown. The issuing methods all go through Issue and the checking ones
 * through SubjectOf, so a pair works only while both name the same kind. One seed in the database
 * feeds the sealing key, the signing key and the services' id, each under its own label; with
 * another seed, tokens already given out would no longer open.
 */
#include "services/accounts/tokens.h"

#include "platform/base/codec.h"
#include "services/http/refusal.h"
#include "services/storage/database.h"

namespace varnokast {
namespace {

struct TokenClaims {
  std::string kind;
  std::string subject;
  double expiresAt = 0;
  RECORD(TokenClaims, (kind, subject, expiresAt))
};

// Each start offers a fresh random seed, but the insert is ignored once the row exists, so the
// first one stays.
std::string SeedIn(Database& database) {
  database.Migrate("keys", {"CREATE TABLE keys (name TEXT PRIMARY KEY, value TEXT NOT NULL)"});
  database.Execute("INSERT OR IGNORE INTO keys VALUES ('seed', ?)", {RandomHex(32)});
  database.Commit();
  return database.Text("SELECT value FROM keys WHERE name = 'seed'", {}).value();
}

}  // namespace

Tokens::Tokens(Database& database, WallClock now) : Tokens(SeedIn(database), std::move(now)) {}

Tokens::Tokens(const std::string& seed, WallClock now)
    : now(std::move(now)),
      tokenKey(seed, "tokens"),
      ticketKey(seed, "battle tickets"),
      servicesId(DigestOfSecret(seed + " services id")) {}

std::string Tokens::IssueAccess(const std::string& playerId, double seconds) const {
  return Issue("access", playerId, seconds);
}

std::string Tokens::IssueRenewal(const std::string& playerId, double seconds) const {
  return Issue("renewal", playerId, seconds);
}

std::string Tokens::IssueCredential(const BattleCredential& battle, double seconds) const {
  // The battle goes in as JSON inside the subject, which BattleOf reads back.
  return Issue("battle", ToJson(battle), seconds);
}

std::string Tokens::IssueChallenge(double seconds) const { return Issue("challenge", RandomHex(16), seconds); }

void Tokens::RequireChallenge(std::string_view challenge) const { SubjectOf("challenge", challenge); }

std::string Tokens::PlayerOf(std::string_view accessToken) const { return SubjectOf("access", accessToken); }

std::string Tokens::PlayerRenewedBy(std::string_view renewalToken) const { return SubjectOf("renewal", renewalToken); }

BattleCredential Tokens::BattleOf(std::string_view credential) const {
  return FromJson<BattleCredential>(SubjectOf("battle", credential)).value();
}

std::string Tokens::Issue(const char* kind, std::string subject, double seconds) const {
  // The expiry is a moment, not a length: 60 seconds issued at 1000 gives 1060.
  return tokenKey.Seal(ToJson(TokenClaims{kind, std::move(subject), now() + seconds}));
}

std::string Tokens::SubjectOf(const char* kind, std::string_view token) const {
  const std::optional<std::string> json = tokenKey.Open(token);
  if (!json) throw Refusal::Unauthorized("the token is missing or not one of ours");
  TokenClaims claims = FromJson<TokenClaims>(*json).value();
  // A token is still good at its very expiry. An expired one of the wrong kind gets 401, since
  // this check comes first.
  if (now() > claims.expiresAt) throw Refusal::Unauthorized("the token has expired");
  if (claims.kind != kind) throw Refusal::Forbidden("this call is not for the holder of that token");
  return std::move(claims.subject);
}

}  // namespace varnokast
