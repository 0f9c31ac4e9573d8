#pragma once

// Turns nodes into typed values and back. Numbers, texts, vectors, colours, enumerations, containers and every RECORD
// work as they are; specialise Codec for a type with a written form of its own.

#include <array>
#include <optional>

#include "platform/base/color.h"
#include "platform/base/describe.h"
#include "platform/base/math.h"
#include "platform/base/node.h"

namespace varnokast {

struct Reading {
  /// Content refuses a field that it does not know. JSON skips it, since its writer may be a newer version.
  bool refuseUnknownFields = true;
  /// For JSON from outside: text is only ever a quoted string, never a number or a truth value.
  bool textOnlyQuoted = false;
  /// Set while content is loaded: what references are resolved through.
  class Linker* linker = nullptr;
};

/// Has `static void Read(const Node&, T&, const Reading&)` and, if T is ever written, `static Node Write(const T&)`.
template <class T>
struct Codec;

/// Throws a DataError. A null node leaves the value as it is.
template <class T>
void Read(const Node& node, T& value, const Reading& reading = {}) {
  if (!node.IsNull()) Codec<T>::Read(node, value, reading);
}

template <class T>
T ReadAs(const Node& node, const Reading& reading = {}) {
  T value{};
  Read(node, value, reading);
  return value;
}

template <class T>
Node ToNode(const T& value) {
  return Codec<T>::Write(value);
}

#define VARNOKAST_DECLARE_CODEC(T)                                \
  template <>                                                     \
  struct Codec<T> {                                               \
    static void Read(const Node& node, T& value, const Reading&); \
    static Node Write(const T& value);                            \
  }

VARNOKAST_DECLARE_CODEC(bool);
VARNOKAST_DECLARE_CODEC(float);
VARNOKAST_DECLARE_CODEC(double);
VARNOKAST_DECLARE_CODEC(std::string);
VARNOKAST_DECLARE_CODEC(Node);
VARNOKAST_DECLARE_CODEC(Color);
VARNOKAST_DECLARE_CODEC(Quat);  ///< written as Euler angles

#undef VARNOKAST_DECLARE_CODEC

template <std::integral T>
struct Codec<T> {
  static void Read(const Node& node, T& value, const Reading&) {
    constexpr auto kMax = std::min<unsigned long long>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(node.Integer(std::numeric_limits<T>::min(), kMax));
  }
  static Node Write(T value) { return Node::Plain(std::to_string(value)); }
};

/// Reads a name or a number, and for flags also a list of them.
long long ReadEnumerator(const Node& node, std::span<const Enumerator> enumerators, bool flags);

template <DescribedEnum T>
struct Codec<T> {
  static void Read(const Node& node, T& value, const Reading&) {
    value = static_cast<T>(ReadEnumerator(node, EnumeratorsOf<T>(), Flags<T>));
  }
  static Node Write(T value) { return ToNode(ToUnderlying(value)); }
};

/// Fails unless the node is a list of that length.
std::span<const Node> ItemsOfLength(const Node& node, size_t length);

/// A list of its components, or one number for all of them.
template <int N, class T>
struct Codec<glm::vec<N, T>> {
  static void Read(const Node& node, glm::vec<N, T>& value, const Reading&) {
    for (int axis = 0; axis < N; ++axis) value[axis] = ReadAs<T>(node.IsScalar() ? node : ItemsOfLength(node, N)[axis]);
  }
  static Node Write(const glm::vec<N, T>& value) {
    std::vector<Node> items;
    for (int axis = 0; axis < N; ++axis) items.push_back(ToNode(value[axis]));
    return Node::List(std::move(items));
  }
};

template <class T>
struct Codec<std::optional<T>> {
  /// Follows the shape of the type alone, so that the direct JSON reader and writer can stand in for it.
  using Generic = void;
  static void Read(const Node& node, std::optional<T>& value, const Reading& reading) {
    varnokast::Read(node, value.emplace(), reading);
  }
  static Node Write(const std::optional<T>& value) { return value ? ToNode(*value) : Node(); }
};

template <class Range>
Node ListOf(const Range& values) {
  std::vector<Node> items;
  for (const typename Range::value_type& value : values) items.push_back(ToNode(value));
  return Node::List(std::move(items));
}

template <class T>
struct Codec<std::vector<T>> {
  /// Follows the shape of the type alone, so that the direct JSON reader and writer can stand in for it.
  using Generic = void;
  static void Read(const Node& node, std::vector<T>& values, const Reading& reading) {
    values.clear();
    values.resize(node.Items().size());
    for (size_t index = 0; index < values.size(); ++index) {
      if constexpr (std::same_as<T, bool>) {
        values[index] = ReadAs<bool>(node.Items()[index]);
      } else {
        varnokast::Read(node.Items()[index], values[index], reading);
      }
    }
  }
  static Node Write(const std::vector<T>& values) { return ListOf(values); }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static void Read(const Node& node, std::array<T, N>& values, const Reading& reading) {
    for (size_t index = 0; index < N; ++index) varnokast::Read(ItemsOfLength(node, N)[index], values[index], reading);
  }
  static Node Write(const std::array<T, N>& values) { return ListOf(values); }
};

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <MapLike T>
struct Codec<T> {
  /// Follows the shape of the type alone, so that the direct JSON reader and writer can stand in for it.
  using Generic = void;
  static void Read(const Node& node, T& map, const Reading& reading) {
    map.clear();
    for (const auto& [key, value] : node.Entries()) {
      // A key is always text, yet may name a number or an enumerator.
      const Node keyNode = std::is_same_v<typename T::key_type, std::string> ? Node::Quoted(key, value.Where())
                                                                             : Node::Plain(key, value.Where());
      const auto readKey = ReadAs<typename T::key_type>(keyNode, reading);
      varnokast::Read(value, map[readKey], reading);
    }
  }
  static Node Write(const T& map) {
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : map) entries.push_back({ToNode(key).Text(), ToNode(value)});
    return Node::Map(std::move(entries));
  }
};

[[noreturn]] void FailUnknownField(const Node::Entry& field, std::string_view typeName);

template <Record T>
struct Codec<T> {
  /// Follows the shape of the type alone, so that the direct JSON reader and writer can stand in for it.
  using Generic = void;
  static void Read(const Node& node, T& record, const Reading& reading) {
    for (const Node::Entry& field : node.Entries()) {
      bool known = false;
      ForEachMember<T>([&](std::string_view name, auto member) {
        if (name != field.key) return;
        varnokast::Read(field.value, record.*member, reading);
        known = true;
      });
      if (!known && reading.refuseUnknownFields) FailUnknownField(field, TypeName<T>());
    }
  }
  static Node Write(const T& record) {
    std::vector<Node::Entry> entries;
    ForEachMember<T>(
        [&](std::string_view name, auto member) { entries.push_back({std::string(name), ToNode(record.*member)}); });
    return Node::Map(std::move(entries));
  }
};

namespace json_detail {

/// FromJson through the tree of nodes alone, which the direct reader is held to.
template <class T>
std::optional<T> ReadThroughTree(std::string_view text) {
  try {
    const Node node = ParseJson(text);
    if (!node.IsNull()) return ReadAs<T>(node, {.refuseUnknownFields = false});
  } catch (const DataError&) {
  }
  return std::nullopt;
}

}  // namespace json_detail

}  // namespace varnokast

#include "platform/base/direct_json.h"

namespace varnokast {

// JSON is read and written straight into and out of the typed value where its type allows (direct_json.h), and through
// a tree of nodes otherwise, with the same result to the byte.

/// Nothing for text that is malformed, null or of another shape. Missing fields keep their defaults, and fields that
/// the type does not know are skipped.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  if constexpr (direct_json::kReadable<T>) {
    if (std::optional<T> value = direct_json::TryRead<T>(text)) return value;
  }
  return json_detail::ReadThroughTree<T>(text);
}

template <class T>
std::string ToJson(const T& value) {
  std::string text;
  if constexpr (Record<T>) {
    // Room for the usual player record, the largest that is written often.
    constexpr size_t kUsualSize = 2 << 10;
    text.reserve(kUsualSize);
  }
  direct_json::Append(value, text);
  return text;
}

}  // namespace varnokast
