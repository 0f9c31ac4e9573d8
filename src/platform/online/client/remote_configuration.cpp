/*
 * Fetches the values of one environment and replaces the earlier ones as a whole.
 */
#include "platform/online/client/remote_configuration.h"

#include "platform/online/protocol/paths.h"

namespace varnokast {

Task<> RemoteConfiguration::Fetch(std::string environmentId) {
  const Node reply = co_await HostedServices::Current().Call(paths::kConfiguration,
                                                             CallArguments({Named("environmentId", environmentId)}));
  // Checked before the assignment, so that a malformed reply leaves the old values standing.
  if (!reply.IsMap()) FailMalformedReply();
  values = reply;
}

}  // namespace varnokast
