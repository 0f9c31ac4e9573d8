/*
 * Answers two questions open to anyone, whether this environment runs here and what its remote
 * configuration is, and refuses both with a 404 for another environment.
 */
#include "services/configuration/environment.h"

#include "platform/online/protocol/paths.h"

namespace varnokast {

void ServeEnvironment(const ServiceContext& context) {
  // The handlers hold on to this reference, so the configuration must outlive the router's use of
  // them.
  const ServicesConfiguration& configuration = context.configuration;
  context.router.ForAnyone(paths::kEnvironment, [&configuration](const Node& arguments) {
    if (Argument<std::string>(arguments, "name") != configuration.environment) {
      throw Refusal::NotFound("these services run another environment");
    }
    return true;
  });
  context.router.ForAnyone(paths::kConfiguration, [&configuration](const Node& arguments) {
    if (Argument<std::string>(arguments, "environmentId") != configuration.environmentId) {
      throw Refusal::NotFound("there is no configuration for that environment");
    }
    return configuration.remoteConfiguration;
  });
}

}  // namespace varnokast
