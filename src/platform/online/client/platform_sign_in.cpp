#include "platform/online/client/platform_sign_in.h"

#include "platform/online/client/device_secret.h"

namespace varnokast {

Task<SignInStatus> PlatformSignIn::Authenticate() {
  co_await NextFrame();
  co_return SignInStatus::Success;
}

Task<std::string> PlatformSignIn::RequestServerSideAccess() {
  co_await NextFrame();
  co_return DeviceProof("platform");
}

}  // namespace varnokast
