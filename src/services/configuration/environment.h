#pragma once

#include "services/service_context.h"

namespace varnokast {

/// What a game asks before it signs in: whether we are there, are the environment it wants, and its remote
/// configuration.
void ServeEnvironment(const ServiceContext& context);

}  // namespace varnokast
