/*
 * Signs in with the device's platform first, then trades the token it gives for a sign-in to the
 * services. The two stages fail differently: a refusal by the platform falls back to the anonymous
 * sign-in, while a refusal by the services offers another try from the beginning.
 */
#include "game/account/start_up/login_player_with_google_play_services.h"

#include "game/account/start_up/login_player_anonymous.h"
#include "game/core/panels/message_panels.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/platform_sign_in.h"

namespace varnokast {

Sequence LoginPlayerWithGooglePlayServices::CouSignIn() {
  Log("SignInWithGooglePlayGames");
  const SignInStatus status = co_await PlatformSignIn::Current().Authenticate();
  const std::string outcome = fmt::format("argSignInStatus {}", EnumName(status));
  Log("{}", outcome);
  if (status == SignInStatus::Success) {
    co_await SignInWithOrvaneUsignGooglePlayServices(co_await PlatformSignIn::Current().RequestServerSideAccess());
  } else {
    PanelInformation::Instance->ShowInformation(outcome);
    // Runs at once, without waiting for the player to close the panel.
    LoginPlayerAnonymous::Instance->SignInAnonymouslyAsync();
  }
}

// The token is taken by value, so the coroutine's own frame keeps it alive while the sign-in is
// suspended.
Sequence LoginPlayerWithGooglePlayServices::SignInWithOrvaneUsignGooglePlayServices(
    std::string tokenGooglePlayServices) {
  try {
    co_await Authentication::Current().SignInWithPlatform(tokenGooglePlayServices);
    Log("SignInWithOrvaneUsignGooglePlayServices is successful.");
  } catch (const ServiceError& error) {
    LogError("SignInWithOrvaneUsignGooglePlayServices failed: {}", error.what());
    PanelInformation::Instance->ShowInformation(localizedStringLoginWithGooglePlayFailed.Get(),
                                                localizedStringTryAgain.Get(),
                                                {this, &LoginPlayerWithGooglePlayServices::SignInWithGooglePlayGames});
  }
}

}  // namespace varnokast
