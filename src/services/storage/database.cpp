#include "services/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/base/log.h"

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

/// Copies what the log holds into the file, on a thread of its own and through a connection of its own, so that no
/// call waits for the copy and its flushes. A checkpoint that cannot go on now is tried again at the next request.
struct Database::Checkpointer {
  explicit Checkpointer(const std::string& path) : path(path), file(path, SQLite::OPEN_READWRITE) {
    // A connection finds the log only when it first reads, and a checkpoint does not read.
    file.execAndGet("PRAGMA journal_mode");
  }

  void Ask() {
    {
      const std::lock_guard lock(mutex);
      asked = true;
    }
    wake.notify_one();
  }

  void Run(const std::stop_token& stop) {
    while (true) {
      {
        std::unique_lock lock(mutex);
        if (!wake.wait(lock, stop, [this] { return asked; })) return;
        asked = false;
      }
      // Copies only what no reader may still need; with the defaults of this connection, it flushes the log before
      // and the file after, so a crash midway loses nothing.
      const int result =
          sqlite3_wal_checkpoint_v2(file.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      if (result != SQLITE_OK && result != SQLITE_BUSY) {
        LogError("The log of {} could not be copied into it: {}", path, sqlite3_errstr(result));
      }
    }
  }

  std::string path;
  SQLite::Database file;
  std::mutex mutex;
  std::condition_variable_any wake;
  bool asked = false;
  std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};  ///< last, so that it ends first
};

namespace {

/// A log this long is copied into the file on the checkpoint's thread.
constexpr int kCheckpointFrames = 1000;
/// While writes never pause, the log can only begin again once the writer itself has copied it all: then it does so
/// at once, at this length.
constexpr int kRestartFrames = 4000;

void SyncOrThrow(int file, const std::string& what) {
  if (fdatasync(file) != 0) throw std::system_error(errno, std::generic_category(), "cannot flush " + what);
}

}  // namespace

// A commit only writes the log, and `Sync` flushes it: SQLite flushes it itself before each checkpoint copies it into
// the file, and the file after, so the log's flush is all that a commit needs. A transaction is always open, so that
// reads between writes take no lock of their own; a transaction of `Transact` is a savepoint, begun only when it
// writes, so that a call that only reads costs nothing more. The pages stay in memory, up to 64 MiB of them, rather
// than being read again from the file on each call.
Database::Database(const std::string& path) try : path(path), connection(std::make_unique<Connection>(path)) {
  connection->file.exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; PRAGMA cache_size = -65536;"
      "CREATE TABLE IF NOT EXISTS migrations (area TEXT PRIMARY KEY, version INTEGER NOT NULL)");
  if (connection->file.execAndGet("PRAGMA journal_mode").getString() == "wal") {
    log = open((path + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0) throw std::system_error(errno, std::generic_category(), "cannot open the log of " + path);
    // So that the log itself is still there after a crash.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    const int entries = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (entries >= 0) fsync(entries), close(entries);
    checkpointer = std::make_unique<Checkpointer>(path);
    sqlite3_wal_hook(connection->file.getHandle(), &Database::AfterCommit, this);
  }
  connection->Run("BEGIN");
  changesBeforeGroup = Changes();
} catch (const SQLite::Exception& error) {
  throw std::runtime_error(fmt::format("{} cannot be opened as a database: {}", path, error.what()));
}

Database::~Database() {
  checkpointer.reset();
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
      TellUndone();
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
    TellUndone();
    connection->Run("BEGIN");
    throw;
  }
  connection->Run("BEGIN");
}

int Database::AfterCommit(void* database, sqlite3* handle, const char* name, int frames) {
  if (frames >= kRestartFrames) {
    sqlite3_wal_checkpoint_v2(handle, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (frames >= kCheckpointFrames) {
    static_cast<Database*>(database)->checkpointer->Ask();
  }
  return SQLITE_OK;
}

void Database::Sync() const {
  if (log >= 0) SyncOrThrow(log, "the log of " + path);
}

void Database::Watch(Watcher watcher) {
  if (watchers.empty()) sqlite3_update_hook(connection->file.getHandle(), &Database::AfterChange, this);
  watchers.push_back(std::move(watcher));
}

void Database::AfterChange(void* database, int, const char*, const char* table, long long row) {
  for (const Watcher& watcher : static_cast<Database*>(database)->watchers) watcher.changed(table, row);
}

void Database::TellUndone() const {
  for (const Watcher& watcher : watchers) watcher.undone();
}

void Database::OpenSavepoints() {
  for (; opened < depth; ++opened) connection->Run("SAVEPOINT work");
}

}  // namespace varnokast
