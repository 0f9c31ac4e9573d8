#pragma once

#include "platform/online/client/hosted_services.h"
#include "platform/online/protocol/messages.h"

namespace varnokast {

/// Who the runtime is to the hosted services: a signed-in player, or a battle server. Tasks throw a ServiceError.
class Authentication : public Object {
 public:
  Event<> onSignedIn;
  /// Raised before the sign-in's task throws.
  Event<const ServiceError&> onSignInFailed;
  /// The sign-in could not be renewed. `onSignedOut` follows.
  Event<> onExpired;
  Event<> onSignedOut;

  static Authentication& Current() { return Runtime::Current().Get<Authentication>(); }

  bool IsSignedIn() const { return !session.playerId.empty(); }
  const std::string& PlayerId() const { return session.playerId; }
  /// With its "#" and digits. Empty until the player has one.
  const std::string& PlayerName() const { return session.playerName; }

  /// A sign-in that is under way or done is joined, not repeated.
  Task<> SignInAnonymously(bool createAccount);
  Task<> SignInWithPlatform(std::string accessCode);
  /// For a dedicated server, in place of a sign-in.
  void UseBattleCredential(std::string credential) { session.accessToken = std::move(credential); }

  /// Has the services make up a name for a player who has none.
  Task<std::string> FetchPlayerName();
  /// Gives the name with the digits that the services added.
  Task<std::string> UpdatePlayerName(std::string name);

  /// A call as this caller. A token that has run out is renewed unseen.
  Task<Node> Call(std::string path, Node arguments = CallArguments());
  /// The token to show on a request that is no call, such as a stream. Once `refused` has been turned away, a renewed
  /// one; empty when the player is signed out.
  Task<std::string> AccessToken(std::string refused = {});

 private:
  Task<> SignIn(std::string path, Node proof);
  Task<> Renew();

  SignInReply session;
  /// How the session was opened, for when its renewal token has run out too.
  std::string signInPath;
  Node signInProof;
  std::optional<Task<>> signingIn;
  std::optional<Task<>> renewing;
};

}  // namespace varnokast
