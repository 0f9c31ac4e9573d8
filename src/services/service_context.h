#pragma once

#include "services/accounts/tokens.h"
#include "services/configuration/services_configuration.h"
#include "services/http/router.h"
#include "services/storage/database.h"

namespace varnokast {

/// What every service is built on. A service migrates its tables and adds its routes in its constructor.
struct ServiceContext {
  const ServicesConfiguration& configuration;
  Database& database;
  const Tokens& tokens;
  Router& router;
  WallClock now;
};

}  // namespace varnokast
