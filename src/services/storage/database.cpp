#include "services/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <unordered_map>

namespace varnokast {

struct Database::Connection {
  SQLite::Database file;
  std::unordered_map<const char*, SQLite::Statement> statements;

  explicit Connection(const std::string& path) : file(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

  /// Hands `use` the statement with its values bound, and rewinds it afterwards so that it holds no lock.
  auto With(const char* sql, Values values, auto use) {
    SQLite::Statement& statement = statements.try_emplace(sql, file, sql).first->second;
    const auto rewind = [](SQLite::Statement* used) { used->tryReset(); };
    const std::unique_ptr<SQLite::Statement, decltype(rewind)> rewinder(&statement);
    int position = 0;
    for (const auto& value : values) {
      if (const auto* text = std::get_if<std::string_view>(&value)) {
        statement.bind(++position, std::string(*text));
      } else {
        statement.bind(++position, std::get<int64_t>(value));
      }
    }
    return use(statement);
  }
};

Database::Database(const std::string& path) : connection(std::make_unique<Connection>(path)) {
  connection->file.exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
      "CREATE TABLE IF NOT EXISTS migrations (area TEXT PRIMARY KEY, version INTEGER NOT NULL)");
}

Database::~Database() = default;

void Database::Migrate(const char* area, std::initializer_list<const char*> steps) {
  const int64_t latest = std::ssize(steps);
  const int64_t version = Integer("SELECT version FROM migrations WHERE area = ?", {area}).value_or(0);
  if (version > latest) throw std::runtime_error(fmt::format("the data of '{}' comes from a newer version", area));
  if (version == latest) return;
  Transact([&] {
    for (int64_t step = version; step < latest; ++step) connection->file.exec(steps.begin()[step]);
    Execute("INSERT OR REPLACE INTO migrations VALUES (?, ?)", {area, latest});
  });
}

int Database::Execute(const char* sql, Values values) {
  return connection->With(sql, values, [](SQLite::Statement& statement) { return statement.exec(); });
}

std::optional<std::string> Database::Text(const char* sql, Values values) {
  return connection->With(sql, values, [](SQLite::Statement& statement) -> std::optional<std::string> {
    if (!statement.executeStep() || statement.isColumnNull(0)) return std::nullopt;
    return statement.getColumn(0).getString();
  });
}

std::optional<int64_t> Database::Integer(const char* sql, Values values) {
  return connection->With(sql, values, [](SQLite::Statement& statement) -> std::optional<int64_t> {
    if (!statement.executeStep() || statement.isColumnNull(0)) return std::nullopt;
    return statement.getColumn(0).getInt64();
  });
}

void Database::Transact(const std::function<void()>& work) {
  connection->file.exec("SAVEPOINT work");
  try {
    work();
    connection->file.exec("RELEASE work");
  } catch (...) {
    connection->file.tryExec("ROLLBACK TO work; RELEASE work");
    throw;
  }
}

}  // namespace varnokast
