#include "platform/online/client/platform_sign_in.h"

#include "platform/online/client/device_secret.h"
#include "platform/online/client/hosted_services.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

Task<SignInStatus> PlatformSignIn::Authenticate() {
  co_await NextFrame();
  co_return SignInStatus::Success;
}

/// The code is the device's proof for the services that the game reaches, which they name by their id, so that it
/// stays the same by whatever address they are reached. Services that cannot be asked get no code, and refuse it.
Task<std::string> PlatformSignIn::RequestServerSideAccess() {
  co_await NextFrame();
  try {
    const auto challenge =
        ReadReply<SignInChallenge>(co_await HostedServices::Current().Call(paths::kSignInChallenge, CallArguments()));
    co_return DeviceProofAt("platform", challenge.servicesId);
  } catch (const ServiceError&) {
    // The sign-in that the code is for fails in turn, and says why.
  }
  co_return std::string();
}

}  // namespace varnokast
