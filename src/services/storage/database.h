#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace varnokast {

/// The services' one SQLite file.
///
/// Writes are committed in groups: a write joins the transaction that the group holds open, `Commit` ends the group,
/// and `Sync` puts every group committed by then on disk with one flush. The answer to a call that wrote waits until a
/// `Sync` that began after its group was committed has returned, since a crash takes back whatever was not synced; the
/// services' server holds such answers back. A handler therefore writes as it always would, with `Execute` or
/// `Transact`, and its call is acknowledged only once its writes are on disk. A call that only reads is answered at
/// once, and may see writes of others that are not on disk yet.
class Database {
 public:
  /// Fill a statement's question marks, in order.
  using Values = std::initializer_list<std::variant<int64_t, double, std::string_view>>;

  /// One row of a query's result, good only while the call that hands it runs.
  class Row {
   public:
    std::string Text(int column) const;
    int64_t Integer(int column) const;
    double Real(int column) const;

   private:
    friend Database;
    explicit Row(void* statement) : statement(statement) {}
    void* statement;
  };

  /// ":memory:" keeps nothing.
  explicit Database(const std::string& path);
  ~Database();

  /// Runs those of an area's steps that this file has not seen yet, and commits them. A step that has shipped never
  /// changes: add one.
  void Migrate(const char* area, std::initializer_list<const char*> steps);

  // `sql` is always a literal: statements are prepared once and found again by its address.

  /// How many rows changed.
  int Execute(const char* sql, Values values);
  /// The first column of the first row, if there is a row and the column is not null.
  std::optional<std::string> Text(const char* sql, Values values);
  std::optional<int64_t> Integer(const char* sql, Values values);
  /// Hands each row of the result to `each`, in order.
  void ForEachRow(const char* sql, Values values, const std::function<void(const Row&)>& each);

  /// Keeps all of `work`'s writes or, if it throws, none. Transactions nest.
  void Transact(const std::function<void()>& work);

  /// How many rows have been written since the file was opened, in groups committed or not.
  int64_t Changes() const;
  /// Whether the group holds writes that are not committed yet.
  bool Uncommitted() const;
  /// Ends the group. When it throws its writes are lost, and so must be every answer that told of them.
  void Commit();
  /// Puts what has been committed on disk, and throws if it could not. Unlike the other members, it may run on another
  /// thread while they are used.
  void Sync() const;

  /// Told of each row that a write of this connection changes, with its table and row id, and of each undoing of
  /// writes, which may take back any of them. Neither may use the database.
  struct Watcher {
    std::function<void(std::string_view table, int64_t row)> changed;
    std::function<void()> undone;
  };
  void Watch(Watcher watcher);

  /// The path of the file, for messages.
  const std::string& Path() const { return path; }

 private:
  struct Connection;
  struct Checkpointer;
  /// Called by SQLite after each commit, with the length of the log.
  static int AfterCommit(void* database, sqlite3* handle, const char* name, int frames);
  /// Before a write: begins the savepoints of the transactions that it is inside of.
  void OpenSavepoints();
  void TellUndone() const;
  static void AfterChange(void* database, int kind, const char* schema, const char* table, long long row);

  std::string path;
  std::unique_ptr<Connection> connection;
  std::unique_ptr<Checkpointer> checkpointer;  ///< of a file with a log
  int log = -1;  ///< the write-ahead log, which a commit writes to; none for a database in memory
  int64_t changesBeforeGroup = 0;
  int depth = 0;  ///< of the transactions under way
  int opened = 0;  ///< of those, how many have begun their savepoint: the outer ones
  std::vector<Watcher> watchers;
};

}  // namespace varnokast
