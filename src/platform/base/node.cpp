#include "platform/base/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace varnokast {

struct Node::Data {
  enum Kind { Null, Plain, Quoted, List, Map } kind = Null;
  Location where;
  std::string text;
  std::vector<Node> items;
  std::vector<Entry> entries;
};

Node::Node(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

Node Node::Null(Location where) { return Node({Data::Null, std::move(where)}); }
Node Node::Plain(std::string text, Location where) { return Node({Data::Plain, std::move(where), std::move(text)}); }
Node Node::Quoted(std::string text, Location where) { return Node({Data::Quoted, std::move(where), std::move(text)}); }

Node Node::List(std::vector<Node> items, Location where) {
  return Node({.kind = Data::List, .where = std::move(where), .items = std::move(items)});
}

Node Node::Map(std::vector<Entry> entries, Location where) {
  return Node({.kind = Data::Map, .where = std::move(where), .entries = std::move(entries)});
}

const Node::Data& Node::Get() const {
  static const Data kNothing;
  return data ? *data : kNothing;
}

bool Node::IsNull() const { return Get().kind == Data::Null; }
bool Node::IsScalar() const { return Get().kind == Data::Plain || IsQuoted(); }
bool Node::IsQuoted() const { return Get().kind == Data::Quoted; }
bool Node::IsList() const { return Get().kind == Data::List; }
bool Node::IsMap() const { return Get().kind == Data::Map; }

const std::string& Node::Text() const {
  if (!IsScalar()) Fail("expected a text");
  return data->text;
}

bool Node::Bool() const {
  if (Get().kind != Data::Plain || (data->text != "true" && data->text != "false")) Fail("expected true or false");
  return data->text == "true";
}

double Node::Number() const {
  if (Get().kind != Data::Plain) Fail("expected a number");
  double value = 0;
  const char* end = data->text.data() + data->text.size();
  const auto [stop, error] = std::from_chars(data->text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    Fail(fmt::format("expected a number, not '{}'", data->text));
  }
  return value;
}

long long Node::Integer(long long min, long long max) const {
  long long value = 0;
  const std::string& text = Get().text;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (Get().kind != Data::Plain || error != std::errc() || stop != text.data() + text.size() || value < min ||
      value > max) {
    Fail(fmt::format("expected a whole number from {} to {}", min, max));
  }
  return value;
}

std::span<const Node> Node::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return Get().items;
}

std::span<const Node::Entry> Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected names with values");
  return Get().entries;
}

bool Node::Has(std::string_view key) const { return std::ranges::count(Get().entries, key, &Entry::key) > 0; }

const Node& Node::operator[](std::string_view key) const {
  static const Node kAbsent;
  for (const Entry& entry : Entries()) {
    if (entry.key == key) return entry.value;
  }
  return kAbsent;
}

const Node& Node::Required(std::string_view key) const {
  const Node& value = (*this)[key];
  if (value.IsNull()) Fail(fmt::format("'{}' is missing", key));
  return value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(keys, key) == keys.end()) value.Fail(fmt::format("unknown field '{}'", key));
  }
}

const Location& Node::Where() const { return Get().where; }

void Node::Fail(std::string_view reason) const {
  if (!Where().file) throw DataError(std::string(reason));
  throw DataError(fmt::format("{}:{}: {}", *Where().file, Where().line, reason));
}

}  // namespace varnokast
