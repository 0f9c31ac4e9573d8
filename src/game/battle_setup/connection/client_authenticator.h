#pragma once

#include "platform/net/authenticator.h"

namespace varnokast {

/// For a scene whose peer is only ever a client: as a server's doorman it would admit nobody.
class ClientAuthenticator : public Authenticator {
  AUTHORED(ClientAuthenticator, Authenticator, ())
};

}  // namespace varnokast
