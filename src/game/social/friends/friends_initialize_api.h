#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

/// Starts the friends service once the player is signed in, for the whole run.
class FriendsInitializeAPI : public Persistent<FriendsInitializeAPI> {
 public:
  /// True once the friends service has started; never false again.
  static inline PerRuntime<bool> FriendsAPIIsInitialize;

  Ref<ScriptableEventEmpty> sePlayerAnonymouslyLoginFinish;
  Event<> OnFriendsAPIReady;
  Event<> OnFriendsAPIShutDown;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerSignedIn();
  Task<> StartFriendsService();

  AUTHORED(FriendsInitializeAPI, Persistent, (sePlayerAnonymouslyLoginFinish, OnFriendsAPIReady, OnFriendsAPIShutDown))
};

}  // namespace varnokast
