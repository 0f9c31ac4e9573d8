#include "game/account/start_up/login_player_anonymous.h"

#include "game/core/panels/message_panels.h"
#include "platform/online/client/authentication.h"

namespace varnokast {

Sequence LoginPlayerAnonymous::CouSignIn() {
  Log("SignInAnonymouslyAsync");
  if (Authentication::Current().IsSignedIn()) {
    Log("SignInAnonymouslyAsync AlreadyLogin Success");
    sePlayerAlreadyLogin->ExecuteEvent();
    co_return;
  }
  try {
    co_await Authentication::Current().SignInAnonymously(true);
    Log("SignInAnonymouslyAsync Success");
  } catch (const std::runtime_error& error) {
    // A service's refusal, or this device's key to the account, which is damaged and is kept as it is.
    const std::string message = fmt::format("AuthenticationException {}", error.what());
    LogError("{}", message);
    PanelInformation::Instance->ShowInformation(message);
  }
}

}  // namespace varnokast
