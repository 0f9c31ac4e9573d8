/*
 * Waits for the sign-in event, starts the friends service, sets the shared flag and then tells the
 * listeners. A failed start is logged and leaves the flag as it was.
 */
#include "game/social/friends/friends_initialize_api.h"

#include "platform/online/client/friends_service.h"

namespace varnokast {

void FriendsInitializeAPI::OnEnable() {
  // Only the published instance subscribes, so a duplicate does not start the service a second
  // time.
  if (Instance.Find() == this && sePlayerAnonymouslyLoginFinish) {
    sePlayerAnonymouslyLoginFinish->Subscribe({this, &FriendsInitializeAPI::OnPlayerSignedIn});
  }
}

void FriendsInitializeAPI::OnDisable() {
  if (Instance.Find() != this) return;
  if (sePlayerAnonymouslyLoginFinish) sePlayerAnonymouslyLoginFinish->UnsubscribeAllOf(this);
  OnFriendsAPIShutDown.Raise();
}

void FriendsInitializeAPI::OnPlayerSignedIn() { StartFriendsService(); }

Task<> FriendsInitializeAPI::StartFriendsService() {
  try {
    co_await FriendsService::Current().Start();
  } catch (const ServiceError& error) {
    LogError("FriendsServiceException {}", error.what());
    co_return;
  }
  if (IsDestroyed()) co_return;
  *FriendsAPIIsInitialize = true;
  // Raised after the flag is set, so that a listener calling GetAllFriends no longer gets the
  // empty list.
  OnFriendsAPIReady.Raise();
}

}  // namespace varnokast
