/*
 * Signs players in and names them through routes registered in the constructor. A proof or signed
 * key is first turned into an identity, the identity into a player id, and `SignIn` then issues
 * the tokens. Accounts and identities live in the database, while sign-up limits and recent
 * sign-ins live in memory and start empty with each new `Accounts`. An unknown identity is first
 * matched to a former one, and only then may it make a new account, which counts against the
 * sender's limit.
 */
#include "services/accounts/accounts.h"

#include <fmt/core.h>

#include "platform/online/protocol/paths.h"
#include "platform/online/trust/crypto.h"
#include "services/accounts/player_names.h"

namespace varnokast {
namespace {

// Passed as `signUpFrom` to mean that an unknown identity is refused instead of getting an
// account.
constexpr std::optional<std::string_view> kNoSignUp;

}  // namespace

Accounts::Accounts(const ServiceContext& context, std::unique_ptr<IdentityProvider> platform)
    : context(context), platform(std::move(platform)) {
  // The primary key gives each pair of provider and subject one player, while a player may have
  // several identities. `name` may be NULL, which UNIQUE allows in many rows, so accounts can
  // exist before they are named.
  context.database.Migrate("accounts", {R"(
    CREATE TABLE players (id TEXT PRIMARY KEY, name TEXT UNIQUE);
    CREATE TABLE identities (
      provider TEXT, subject TEXT, player_id TEXT NOT NULL REFERENCES players, PRIMARY KEY (provider, subject));
  )"});

  Router& router = context.router;
  router.ForAnyone(paths::kSignInChallenge, [this](const Node&) {
    constexpr double kChallengeSeconds = 60;
    const Tokens& tokens = this->context.tokens;
    return SignInChallenge{.servicesId = tokens.ServicesId(), .challenge = tokens.IssueChallenge(kChallengeSeconds)};
  });
  router.ForSenders(paths::kSignInAnonymously, [this](std::string_view sender, const Node& arguments) {
    const auto createAccount = Argument<bool>(arguments, "createAccount");
    if (arguments.Has("key")) return SignIn(IdentifyByKey(arguments, createAccount ? sender : kNoSignUp));
    // A game from before the services had an id of their own, whose proof covers the address that it was given.
    return SignIn(Identify("anonymous", anonymous, Argument<std::string>(arguments, "secret"),
                           createAccount ? sender : kNoSignUp));
  });
  router.ForSenders(paths::kSignInWithPlatform, [this](std::string_view sender, const Node& arguments) {
    // A game whose platform's code was tied to the address that it was given brings that code too.
    std::optional<std::string> former;
    if (arguments.Has("former")) former = Argument<std::string>(arguments, "former");
    return SignIn(Identify("platform", *this->platform, Argument<std::string>(arguments, "code"), sender, former));
  });
  router.ForAnyone(paths::kRenewSignIn, [this](const Node& arguments) {
    return SignIn(this->context.tokens.PlayerRenewedBy(Argument<std::string>(arguments, "renewalToken")));
  });
  // A new account has no name, so the first request for it makes one up and stores it; later
  // requests return the stored one.
  router.ForPlayers(paths::kPlayerName, [this](const std::string& playerId, const Node&) {
    const std::string name = NameOf(playerId);
    return name.empty() ? Rename(playerId, MakeUpName()) : name;
  });
  router.ForPlayers(paths::kRenamePlayer, [this](const std::string& playerId, const Node& arguments) {
    return Rename(playerId, Argument<std::string>(arguments, "name"));
  });
}

bool Accounts::Exists(const std::string& playerId) const {
  return context.database.Integer("SELECT 1 FROM players WHERE id = ?", {playerId}).has_value();
}

std::string Accounts::NameOf(const std::string& playerId) const {
  return context.database.Text("SELECT name FROM players WHERE id = ?", {playerId}).value_or("");
}

std::string Accounts::Identify(const char* providerName, const IdentityProvider& provider, const std::string& proof,
                               std::optional<std::string_view> signUpFrom,
                               const std::optional<std::string>& formerProof) {
  const std::optional<std::string> subject = provider.Identify(proof);
  if (!subject) throw Refusal::Unauthorized("that proves no identity");
  Database& database = context.database;
  const auto playerOf = [&](const std::string& identified) {
    return database.Text("SELECT player_id FROM identities WHERE provider = ? AND subject = ?",
                         {providerName, identified});
  };
  // A known identity returns before the former proof or the sender is looked at, so returning
  // players never use up the sign-up limit.
  if (std::optional<std::string> known = playerOf(*subject)) return *known;
  std::optional<std::string> former;
  // Skipped when both proofs are the same, as the lookup above has already failed for it. A former
  // proof that names nobody is no error: the call goes on as an ordinary sign-up.
  if (formerProof && *formerProof != proof) {
    if (const std::optional<std::string> formerSubject = provider.Identify(*formerProof))
      former = playerOf(*formerSubject);
  }
  if (!former && !signUpFrom) throw Refusal::Unauthorized("there is no such account");
  if (!former) CountSignUp(*signUpFrom);

  const std::string playerId = former.value_or(RandomHex(10));
  // Player and identity are written together, since a player row without an identity could not be
  // found by signing in. With a former account only the identity is added, so the old proof keeps
  // working beside the new one.
  database.Transact([&] {
    if (!former) database.Execute("INSERT INTO players (id) VALUES (?)", {playerId});
    database.Execute("INSERT INTO identities VALUES (?, ?, ?)", {providerName, *subject, playerId});
  });
  return playerId;
}

/// The games of this machine, and the proxy in front, which names whom it forwards for, come from loopback.
void Accounts::CountSignUp(std::string_view sender) {
  if (sender.empty() || sender.starts_with("127.") || sender == "::1" || sender.starts_with("::ffff:127.")) return;
  const SignUpConfiguration& limit = context.configuration.signUps;
  const double forgotten = context.now() - limit.seconds;
  // Drops every sender whose newest sign-up is too old, which keeps the map from growing with
  // addresses seen once.
  std::erase_if(signUpsBySender, [&](const auto& entry) { return entry.second.back() < forgotten; });
  std::deque<double>& times = signUpsBySender[std::string(sender)];
  while (!times.empty() && times.front() < forgotten) times.pop_front();
  // A sliding window: with a limit of 3 in 3600 seconds, sign-ups at 0, 100 and 200 block a fourth
  // until just after 3600. Refused tries are not recorded, so they don't lengthen the wait.
  if (std::ssize(times) >= limit.perAddress) {
    throw Refusal(429, "TooManyRequests", "too many accounts were made from this address; try again later");
  }
  times.push_back(context.now());
}

size_t Accounts::SignedInCount() const {
  const double expired = context.now() - context.configuration.accessTokenSeconds;
  // Entries are pruned only here, which is why the map is mutable. Signing in again overwrites the
  // player's time, so each player counts once.
  std::erase_if(signedInAt, [&](const auto& entry) { return entry.second < expired; });
  return signedInAt.size();
}

/// The key stands for the device at these services, by whatever address it reaches them. A device that signed in by its
/// address before shows that proof too, the first time, and keeps its account.
std::string Accounts::IdentifyByKey(const Node& arguments, std::optional<std::string_view> signUpFrom) {
  const auto key = Argument<std::string>(arguments, "key");
  // The challenge is taken out of the signed message itself, so the check below sees only what the
  // holder of the key signed. Without that check, an old signature could be shown again.
  const std::optional<std::string> challenge = OpenSigned(Argument<std::string>(arguments, "signature"), key);
  if (!challenge) throw Refusal::Unauthorized("the challenge is not signed by that key");
  context.tokens.RequireChallenge(*challenge);

  constexpr char kProvider[] = "device key";
  Database& database = context.database;
  const std::optional<std::string> known =
      database.Text("SELECT player_id FROM identities WHERE provider = ? AND subject = ?", {kProvider, key});
  if (known) return *known;
  std::optional<std::string> former;
  if (arguments.Has("secret")) {
    // Looks under the 'anonymous' provider for an account made with the device's secret. The
    // insert below ties the key to that player, so the next sign-in finds it by key and needs no
    // secret. A secret that matches nothing falls through to sign-up.
    if (const auto subject = anonymous.Identify(Argument<std::string>(arguments, "secret"))) {
      former =
          database.Text("SELECT player_id FROM identities WHERE provider = 'anonymous' AND subject = ?", {*subject});
    }
  }
  if (!former && !signUpFrom) throw Refusal::Unauthorized("there is no such account");
  if (!former) CountSignUp(*signUpFrom);
  const std::string playerId = former.value_or(RandomHex(10));
  database.Transact([&] {
    if (!former) database.Execute("INSERT INTO players (id) VALUES (?)", {playerId});
    database.Execute("INSERT INTO identities VALUES (?, ?, ?)", {kProvider, key, playerId});
  });
  return playerId;
}

SignInReply Accounts::SignIn(const std::string& playerId) {
  const ServicesConfiguration& configuration = context.configuration;
  // Every sign-in route ends here, renewals included, so this one line keeps `SignedInCount` up to
  // date.
  signedInAt[playerId] = context.now();
  return {.playerId = playerId,
          .playerName = NameOf(playerId),
          .accessToken = context.tokens.IssueAccess(playerId, configuration.accessTokenSeconds),
          .renewalToken = context.tokens.IssueRenewal(playerId, configuration.renewalTokenSeconds)};
}

std::string Accounts::Rename(const std::string& playerId, const std::string& name) {
  RequireValidName(name);
  constexpr int kAttempts = 50;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Gives 1000 to 9999, so the suffix has four digits without padding: a draw of 0 makes `#1000`
    // and 8999 makes `#9999`.
    const std::string numbered = fmt::format("{}#{}", name, 1000 + RandomBelow(9000));
    // The UNIQUE column decides whether the name is free. A clash leaves the row unchanged and the
    // loop draws another number, so there is no gap between checking and writing. An id without a
    // player also changes no row, and ends in the same Conflict after 50 tries.
    if (context.database.Execute("UPDATE OR IGNORE players SET name = ? WHERE id = ?", {numbered, playerId}))
      return numbered;
  }
  throw Refusal(409, "Conflict", "Ese nickname ya lo usan demasiados jugadores");
}

}  // namespace varnokast
