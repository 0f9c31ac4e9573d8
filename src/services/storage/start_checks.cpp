#include "services/storage/start_checks.h"

#include <fmt/core.h>

#include <stdexcept>

#include "services/storage/database.h"

namespace varnokast {
namespace {

[[noreturn]] void Refuse(const Database& database, const std::string& problem) {
  throw std::runtime_error(fmt::format("{} {}, so the services do not start", database.Path(), problem));
}

/// SQLite's own look at every page and index, short of comparing each index with its table.
void CheckPages(Database& database) {
  std::string verdict;
  try {
    verdict = database.Text("PRAGMA quick_check(1)", {}).value_or("no answer");
  } catch (const std::exception& error) {
    verdict = error.what();
  }
  if (verdict != "ok") Refuse(database, "is damaged: " + verdict);
}

/// Every key derives from the seed: an empty or short one would sign with keys that anybody can work out.
void CheckSeed(Database& database) {
  if (!database.Integer("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'keys'", {})) return;
  const std::optional<std::string> seed = database.Text("SELECT value FROM keys WHERE name = 'seed'", {});
  if (!seed) return;
  constexpr size_t kSeedDigits = 64;
  if (seed->size() != kSeedDigits || seed->find_first_not_of("0123456789abcdef") != std::string::npos) {
    Refuse(database, seed->empty() ? "holds an empty signing seed" : "holds a signing seed that is not 64 hex digits");
  }
}

}  // namespace

StartChecks::StartChecks(Database& database) {
  CheckPages(database);
  CheckSeed(database);
}

}  // namespace varnokast
