/*
 * Plugs itself into the server and subscribes the server to its verdicts, before the subclass's
 * OnInitialize runs.
 */
#include "platform/net/authenticator.h"

#include "platform/net/network_server.h"

namespace varnokast {

void Authenticator::OnCreate() {
  NetworkServer& server = NetworkServer::Current();
  server.authenticator = Ref<Authenticator>(this);
  OnAuthenticationResult.Add({&server, &NetworkServer::OnAuthenticationResult});
  OnInitialize();
}

}  // namespace varnokast
