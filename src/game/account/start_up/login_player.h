#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"
#include "platform/localization/localized_text.h"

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
  LocalizedText localizedStringSignInFailed{"account.sign_in_failed"};  ///< {0}: the services' reason
  bool isNewPlayer = false;

  AUTHORED(LoginPlayer, Persistent, (sePlayerAnonymouslyLoginFinish, localizedStringSignInFailed))
};

}  // namespace varnokast
