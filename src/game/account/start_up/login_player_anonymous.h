#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

/// The fourth step of the start-up chain: asks for the sign-in, once a run.
class LoginPlayerAnonymous : public Persistent<LoginPlayerAnonymous> {
 public:
  void SignInAnonymouslyAsync() { StartSequence(CouSignIn()); }

 private:
  void OnKept() override {
    seGameVersionAlreadyUpdated->Subscribe({this, &LoginPlayerAnonymous::SignInAnonymouslyAsync});
  }
  Sequence CouSignIn();

  Ref<ScriptableEventEmpty> seGameVersionAlreadyUpdated;
  Ref<ScriptableEventEmpty> sePlayerAlreadyLogin;

  AUTHORED(LoginPlayerAnonymous, Persistent, (seGameVersionAlreadyUpdated, sePlayerAlreadyLogin))
};

}  // namespace varnokast
