#pragma once

#include "game/core/persistent.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

/// Signs in through the device's platform, and anonymously when that is cancelled or fails.
class LoginPlayerWithGooglePlayServices : public Persistent<LoginPlayerWithGooglePlayServices> {
 public:
  void SignInWithGooglePlayGames() { StartSequence(CouSignIn()); }

 private:
  Sequence CouSignIn();
  Sequence SignInWithOrvaneUsignGooglePlayServices(std::string tokenGooglePlayServices);

  LocalizedText localizedStringLoginWithGooglePlayFailed;
  LocalizedText localizedStringTryAgain;

  AUTHORED(LoginPlayerWithGooglePlayServices, Persistent,
           (localizedStringLoginWithGooglePlayFailed, localizedStringTryAgain, SignInWithGooglePlayGames))
};

}  // namespace varnokast
