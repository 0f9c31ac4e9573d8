#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

class ServiceError;

/// Takes the outcome of a sign-in of any kind, and tells the rest of the game.
class LoginPlayer : public Persistent<LoginPlayer> {
 public:
  /// This run's player is not the one who signed in here last, so nothing that is cached is his.
  bool IsNewPlayer() const { return isNewPlayer; }

 private:
  void OnKept() override;
  void OnSignedIn();
  void OnSignInFailed(const ServiceError& error);

  Ref<ScriptableEventEmpty> sePlayerAnonymouslyLoginFinish;
  bool isNewPlayer = false;

  AUTHORED(LoginPlayer, Persistent, (sePlayerAnonymouslyLoginFinish))
};

}  // namespace varnokast
