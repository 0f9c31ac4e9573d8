#pragma once

namespace varnokast {

class Database;

/// What the services check of their data before anything reads it. Each check throws, naming the file and what is
/// wrong with it, so that the services refuse to start on damage rather than serve from it or write over it.
struct StartChecks {
  explicit StartChecks(Database& database);
};

}  // namespace varnokast
