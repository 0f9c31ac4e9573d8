#pragma once

#include "platform/scene/coroutine.h"

namespace varnokast {

enum class SignInStatus { Success, InternalError, Canceled };
DESCRIBE_ENUM(SignInStatus, Success, InternalError, Canceled)

/// The sign-in of the device's own platform. This one is the desktop's, whose identity is the profile's device secret;
/// a phone installs its own in the runtime.
class PlatformSignIn {
 public:
  virtual ~PlatformSignIn() = default;
  static PlatformSignIn& Current() { return Runtime::Current().Get<PlatformSignIn>(); }

  virtual Task<SignInStatus> Authenticate();
  /// A fresh code for `Authentication::SignInWithPlatform`. Never log it.
  virtual Task<std::string> RequestServerSideAccess();
};

}  // namespace varnokast
