#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varnokast {

/// Data that is not what its reader expects. For data from a file the message starts with "file:line: ".
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

struct Location {
  std::shared_ptr<const std::string> file;  ///< null for data that came from no file
  int line = 0;
};

/// An immutable tree of parsed YAML or JSON that remembers where each value was written. Copies are cheap.
class Node {
 public:
  struct Entry;

  Node() = default;
  static Node Null(Location where = {});
  /// A number, a truth value or a bare word: the reader decides which.
  static Node Plain(std::string text, Location where = {});
  /// Text and nothing else.
  static Node Quoted(std::string text, Location where = {});
  static Node List(std::vector<Node> items, Location where = {});
  static Node Map(std::vector<Entry> entries, Location where = {});

  bool IsNull() const;
  bool IsScalar() const;
  bool IsQuoted() const;
  bool IsList() const;
  bool IsMap() const;

  // These fail on a node of another kind, except that null counts as an empty list or map.
  const std::string& Text() const;
  bool Bool() const;
  double Number() const;
  long long Integer(long long min, long long max) const;
  std::span<const Node> Items() const;
  std::span<const Entry> Entries() const;

  bool Has(std::string_view key) const;
  /// Null when absent.
  const Node& operator[](std::string_view key) const;
  /// Fails when absent.
  const Node& Required(std::string_view key) const;
  /// Fails on the first key that is not one of these.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  const Location& Where() const;
  /// Throws a DataError that points at this node.
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  struct Data;
  explicit Node(Data data);
  const Data& Get() const;

  std::shared_ptr<const Data> data;
};

struct Node::Entry {
  std::string key;
  Node value;
};

/// Throws a DataError. `file` is the name that errors show.
Node ParseYaml(const std::string& text, std::string file);
/// Throws a DataError, also for nesting deep enough to endanger the stack.
Node ParseJson(std::string_view text);
std::string WriteJson(const Node& node);

}  // namespace varnokast
