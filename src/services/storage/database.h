#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace varnokast {

/// The services' one SQLite file. A write has reached the disk when its call, or its transaction, returns.
class Database {
 public:
  /// Fill a statement's question marks, in order.
  using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;

  /// ":memory:" keeps nothing.
  explicit Database(const std::string& path);
  ~Database();

  /// Runs those of an area's steps that this file has not seen yet. A step that has shipped never changes: add one.
  void Migrate(const char* area, std::initializer_list<const char*> steps);

  // `sql` is always a literal: statements are prepared once and found again by its address.

  /// How many rows changed.
  int Execute(const char* sql, Values values);
  /// The first column of the first row, if there is a row and the column is not null.
  std::optional<std::string> Text(const char* sql, Values values);
  std::optional<int64_t> Integer(const char* sql, Values values);

  /// Keeps all of `work`'s writes or, if it throws, none. Transactions nest.
  void Transact(const std::function<void()>& work);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection;
};

}  // namespace varnokast
