/*
 * Opens a session with the hosted services, keeps it alive and makes calls with its token. SignIn
 * fills `session` and remembers the path and proof it used; Call and AccessToken start Renew when
 * that token is refused. Sign-ins share one task and renewals another, so that callers who overlap
 * wait for the same result.
 */
#include "platform/online/client/authentication.h"

#include "platform/online/client/device_secret.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {
namespace {

/// What a sign-in shows. An anonymous one signs a fresh challenge of the services with this device's key for them, and
/// brings the proof of the address too, with which an account that began before that key is found. One with the
/// platform brings the code that this device's platform gave for the address, for the same reason.
Task<Node> Proven(std::string path, Node arguments) {
  if (path == paths::kSignInWithPlatform) {
    std::vector<Node::Entry> entries(arguments.Entries().begin(), arguments.Entries().end());
    entries.push_back(Named("former", DeviceProof("platform")));
    co_return CallArguments(std::move(entries));
  }
  // A renewal passes through here with its arguments unchanged.
  if (path != paths::kSignInAnonymously) co_return arguments;
  // Fetched for each attempt, so a later sign-in with the stored proof signs a new challenge.
  const auto challenge =
      ReadReply<SignInChallenge>(co_await HostedServices::Current().Call(paths::kSignInChallenge, CallArguments()));
  const SigningKey key = DeviceKey(challenge.servicesId);
  std::vector<Node::Entry> entries(arguments.Entries().begin(), arguments.Entries().end());
  entries.push_back(Named("key", key.PublicKey()));
  entries.push_back(Named("signature", key.Sign(challenge.challenge)));
  entries.push_back(Named("secret", DeviceProof("anonymous")));
  co_return CallArguments(std::move(entries));
}

/// Nothing when the services do not accept the proof.
Task<std::optional<SignInReply>> TrySignIn(std::string path, Node proof) {
  try {
    Node arguments = co_await Proven(path, std::move(proof));
    co_return ReadReply<SignInReply>(co_await HostedServices::Current().Call(std::move(path), std::move(arguments)));
  } catch (const ServiceError& error) {
    // Only a refusal means "try another way". Other failures, such as no answer, go on to the
    // caller, and Renew then leaves the session as it was.
    if (error.status != ServiceError::kUnauthorized) throw;
  }
  co_return std::nullopt;
}

}  // namespace

Task<> Authentication::SignInAnonymously(bool createAccount) {
  // Joins the current sign-in whichever method began it, and whatever its arguments. A new one
  // starts only after a failure or once the session has been lost.
  if (!signingIn || (signingIn->Done() && !IsSignedIn())) {
    signingIn = SignIn(paths::kSignInAnonymously, CallArguments({Named("createAccount", createAccount)}));
  }
  return *signingIn;
}

Task<> Authentication::SignInWithPlatform(std::string accessCode) {
  if (!signingIn || (signingIn->Done() && !IsSignedIn())) {
    signingIn = SignIn(paths::kSignInWithPlatform, CallArguments({Named("code", accessCode)}));
  }
  return *signingIn;
}

Task<> Authentication::SignIn(std::string path, Node proof) {
  try {
    Node arguments = co_await Proven(path, proof);
    const auto reply = ReadReply<SignInReply>(co_await HostedServices::Current().Call(path, std::move(arguments)));
    // An empty id would count as signed out, so it is refused before the session is touched.
    if (reply.playerId.empty()) FailMalformedReply();
    session = reply;
  } catch (const ServiceError& error) {
    onSignInFailed.Raise(error);
    throw;
  }
  // Stored before the listeners run, so that a call made by one of them can already renew. The
  // proof is kept as it was given, without what Proven added.
  signInPath = std::move(path);
  signInProof = std::move(proof);
  Guarded("a sign-in listener", nullptr, [this] { onSignedIn.Raise(); });
}

// Tries the renewal token first, then the original sign-in. A reply for another player counts as a
// failure, since the game's state belongs to the first one.
Task<> Authentication::Renew() {
  std::optional<SignInReply> reply =
      co_await TrySignIn(paths::kRenewSignIn, CallArguments({Named("renewalToken", session.renewalToken)}));
  if (!reply) reply = co_await TrySignIn(signInPath, signInProof);
  if (reply && reply->playerId == session.playerId) {
    session = *reply;
    co_return;
  }
  // Cleared before the events, so that listeners already see a signed-out player.
  session = {};
  onExpired.Raise();
  onSignedOut.Raise();
}

Task<Node> Authentication::Call(std::string path, Node arguments) {
  // Remembered because the session may get another token while the call is under way.
  const std::string token = session.accessToken;
  try {
    co_return co_await HostedServices::Current().Call(path, arguments, token);
  } catch (const ServiceError& error) {
    // A battle server has no player id, so its refusal goes straight to the caller.
    if (error.status != ServiceError::kUnauthorized || !IsSignedIn()) throw;
  }
  // Stands outside the handler, where `co_await` is not allowed. If the token has changed
  // meanwhile, another call has renewed it and only the retry is left.
  if (session.accessToken == token) {
    if (!renewing || renewing->Done()) renewing = Renew();
    co_await *renewing;
  }
  // Tried once more only: a second refusal reaches the caller.
  co_return co_await HostedServices::Current().Call(path, arguments, session.accessToken);
}

// Without `refused`, or with a token already replaced, this gives the current one and asks nothing
// of the services.
Task<std::string> Authentication::AccessToken(std::string refused) {
  if (IsSignedIn() && !refused.empty() && session.accessToken == refused) {
    if (!renewing || renewing->Done()) renewing = Renew();
    co_await *renewing;
  }
  co_return session.accessToken;
}

Task<std::string> Authentication::FetchPlayerName() {
  const auto name = ReadReply<std::string>(co_await Call(paths::kPlayerName));
  co_return session.playerName = name;
}

Task<std::string> Authentication::UpdatePlayerName(std::string name) {
  const auto numbered =
      ReadReply<std::string>(co_await Call(paths::kRenamePlayer, CallArguments({Named("name", name)})));
  // Keeps the name from the reply, which can differ from the one asked for.
  co_return session.playerName = numbered;
}

}  // namespace varnokast
