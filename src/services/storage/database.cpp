#include "services/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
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
      } else if (const auto* real = std::get_if<double>(&value)) {
        statement.bind(++position, *real);
      } else {
        statement.bind(++position, std::get<int64_t>(value));
      }
    }
    return use(statement);
  }

  void Run(const char* sql) {
    With(sql, {}, [](SQLite::Statement& statement) { statement.exec(); });
  }
};

namespace {

void SyncOrThrow(int file, const std::string& what) {
  if (fdatasync(file) != 0) throw std::system_error(errno, std::generic_category(), "cannot flush " + what);
}

}  // namespace

// A commit only writes the log, and `Sync` flushes it: SQLite flushes it itself before each checkpoint copies it into
// the file, and the file after, so the log's flush is all that a commit needs. A transaction is always open, so that
// reads between writes take no lock of their own; a transaction of `Transact` is a savepoint, begun only when it
// writes, so that a call that only reads costs nothing more.
Database::Database(const std::string& path) try : path(path), connection(std::make_unique<Connection>(path)) {
  connection->file.exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
      "CREATE TABLE IF NOT EXISTS migrations (area TEXT PRIMARY KEY, version INTEGER NOT NULL)");
  if (connection->file.execAndGet("PRAGMA journal_mode").getString() == "wal") {
    log = open((path + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0) throw std::system_error(errno, std::generic_category(), "cannot open the log of " + path);
    // So that the log itself is still there after a crash.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    const int entries = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (entries >= 0) fsync(entries), close(entries);
  }
  connection->Run("BEGIN");
  changesBeforeGroup = Changes();
} catch (const SQLite::Exception& error) {
  throw std::runtime_error(fmt::format("{} cannot be opened as a database: {}", path, error.what()));
}

Database::~Database() {
  // What is still uncommitted was never acknowledged, yet keeping it loses nothing.
  connection->file.tryExec("COMMIT");
  if (log >= 0) close(log);
}

void Database::Migrate(const char* area, std::initializer_list<const char*> steps) {
  const int64_t latest = std::ssize(steps);
  const int64_t version = Integer("SELECT version FROM migrations WHERE area = ?", {area}).value_or(0);
  if (version > latest)
    throw std::runtime_error(fmt::format("{}: the data of '{}' comes from a newer version", path, area));
  if (version == latest) return;
  Transact([&] {
    for (int64_t step = version; step < latest; ++step) {
      OpenSavepoints();
      connection->file.exec(steps.begin()[step]);
    }
    Execute("INSERT OR REPLACE INTO migrations VALUES (?, ?)", {area, latest});
  });
  Commit();
}

int Database::Execute(const char* sql, Values values) {
  OpenSavepoints();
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
  const int level = ++depth;
  try {
    work();
  } catch (...) {
    if (opened >= level) {
      connection->file.tryExec("ROLLBACK TO work; RELEASE work");
      opened = level - 1;
    }
    depth = level - 1;
    throw;
  }
  if (opened >= level) {
    connection->Run("RELEASE work");
    opened = level - 1;
  }
  depth = level - 1;
}

void Database::ForEachRow(const char* sql, Values values, const std::function<void(const Row&)>& each) {
  connection->With(sql, values, [&](SQLite::Statement& statement) {
    while (statement.executeStep()) each(Row(&statement));
  });
}

std::string Database::Row::Text(int column) const {
  return static_cast<SQLite::Statement*>(statement)->getColumn(column).getString();
}

int64_t Database::Row::Integer(int column) const {
  return static_cast<SQLite::Statement*>(statement)->getColumn(column).getInt64();
}

double Database::Row::Real(int column) const {
  return static_cast<SQLite::Statement*>(statement)->getColumn(column).getDouble();
}

int64_t Database::Changes() const { return connection->file.getTotalChanges(); }

bool Database::Uncommitted() const { return Changes() != changesBeforeGroup; }

void Database::Commit() {
  if (depth > 0) throw std::logic_error("a group cannot be committed inside a transaction");
  if (!Uncommitted()) return;
  changesBeforeGroup = Changes();
  try {
    connection->Run("COMMIT");
  } catch (...) {
    connection->file.tryExec("ROLLBACK");
    connection->Run("BEGIN");
    throw;
  }
  connection->Run("BEGIN");
}

void Database::Sync() const {
  if (log >= 0) SyncOrThrow(log, "the log of " + path);
}

void Database::OpenSavepoints() {
  for (; opened < depth; ++opened) connection->Run("SAVEPOINT work");
}

}  // namespace varnokast
