#pragma once

// The direct half of FromJson and ToJson, which codec.h includes at its end (include codec.h, never this alone). It
// reads and writes JSON straight into and out of typed values, without the tree of nodes in between, where a value is
// built of texts, numbers, truth values, optionals, vectors, maps keyed by text and RECORDs, each with codec.h's own
// codec for its shape: reading gives what the tree gives and writing writes what the tree writes. The reader hands text
// that it is not sure of to the tree whole; the writer writes any other part of a value through its node.

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnokast {

/// Appends `text` quoted and escaped, as WriteJson writes a text.
void AppendJsonString(std::string_view text, std::string& out);
/// Appends what WriteJson(node) gives.
void AppendJson(const Node& node, std::string& out);
/// Whether WriteJson writes a plain scalar of that text as it is rather than quoted.
bool IsJsonLiteral(std::string_view text);

/// Walks JSON text for the direct reader. A call that returns false has met text that is malformed, or well formed in
/// a way that is left to the tree: escapes, bytes outside printable ASCII, deep nesting, or numbers whose reading the
/// tree would change. The reader then gives up.
class JsonCursor {
 public:
  explicit JsonCursor(std::string_view text) : text(text) {}

  /// The next character after white space, or 0 at the end.
  char Peek();
  /// Takes `expected` if it comes next.
  bool Take(char expected);
  /// Takes a null if one comes next.
  bool TakeNull();
  /// Takes `bracket` and counts one more level.
  bool Open(char bracket);
  void Close() { --depth; }
  /// The view lasts as long as the text.
  bool String(std::string_view& value);
  /// A whole number of at most 18 digits.
  bool Integer(long long& value);
  /// A finite number, read as the tree reads it.
  bool Number(double& value);
  bool Bool(bool& value);
  /// Steps over one value of any kind.
  bool Skip();
  /// Whether only white space is left.
  bool AtEnd() { return Peek() == 0 && at == text.size(); }

 private:
  /// The characters of a number as JSON spells it.
  bool NumberText(std::string_view& value);
  bool Word(std::string_view word);

  std::string_view text;
  size_t at = 0;
  int depth = 0;
};

namespace direct_json {

template <class T>
constexpr bool kOptional = false;
template <class T>
constexpr bool kOptional<std::optional<T>> = true;

template <class T>
constexpr bool kVector = false;
template <class T>
constexpr bool kVector<std::vector<T>> = true;

template <class T>
concept TextKeyed = MapLike<T> && std::same_as<typename T::key_type, std::string>;

/// Whether T's codec is codec.h's own for its shape, which the direct reader and writer follow.
template <class T>
concept GenericCodec = requires { typename Codec<T>::Generic; };

template <class M>
struct MemberType;
template <class M, class Owner>
struct MemberType<M Owner::*> {
  using type = M;
};

/// Whether every part of T is of a kind that the direct reader reads as the tree does.
template <class T>
consteval bool Readable() {
  if constexpr (std::integral<T> || std::same_as<T, double> || std::same_as<T, float> || std::same_as<T, std::string>) {
    return true;
  } else if constexpr (kOptional<T> || kVector<T>) {
    return GenericCodec<T> && Readable<typename T::value_type>();
  } else if constexpr (TextKeyed<T>) {
    return GenericCodec<T> && Readable<typename T::mapped_type>();
  } else if constexpr (Record<T> && GenericCodec<T>) {
    bool all = true;
    ForEachMember<T>(
        [&](std::string_view, auto member) { all = all && Readable<typename MemberType<decltype(member)>::type>(); });
    return all;
  } else {
    return false;
  }
}

template <class T>
constexpr bool kReadable = Readable<T>();

template <class T>
constexpr bool kUnsupported = false;

/// Only for a type that is kReadable.
template <class T>
bool Read(JsonCursor& cursor, T& value) {
  // As with the tree, a null leaves the value as it is.
  if (cursor.TakeNull()) return true;
  if constexpr (std::same_as<T, bool>) {
    return cursor.Bool(value);
  } else if constexpr (std::integral<T>) {
    long long number = 0;
    if (!cursor.Integer(number)) return false;
    constexpr auto kMax = std::min<unsigned long long>(std::numeric_limits<T>::max(), INT64_MAX);
    if (number < static_cast<long long>(std::numeric_limits<T>::min())) return false;
    if (number > 0 && static_cast<unsigned long long>(number) > kMax) return false;
    value = static_cast<T>(number);
    return true;
  } else if constexpr (std::same_as<T, double>) {
    return cursor.Number(value);
  } else if constexpr (std::same_as<T, float>) {
    double number = 0;
    if (!cursor.Number(number) || !std::isfinite(static_cast<float>(number))) return false;
    value = static_cast<float>(number);
    return true;
  } else if constexpr (std::same_as<T, std::string>) {
    std::string_view text;
    if (!cursor.String(text)) return false;
    value.assign(text);
    return true;
  } else if constexpr (kOptional<T>) {
    return Read(cursor, value.emplace());
  } else if constexpr (kVector<T>) {
    if (!cursor.Open('[')) return false;
    value.clear();
    if (!cursor.Take(']')) {
      do {
        typename T::value_type item{};
        if (!Read(cursor, item)) return false;
        value.push_back(std::move(item));
      } while (cursor.Take(','));
      if (!cursor.Take(']')) return false;
    }
    cursor.Close();
    return true;
  } else if constexpr (MapLike<T>) {
    static_assert(std::same_as<typename T::key_type, std::string>, "only maps keyed by text are read directly");
    if (!cursor.Open('{')) return false;
    value.clear();
    if (!cursor.Take('}')) {
      do {
        std::string_view key;
        if (!cursor.String(key) || !cursor.Take(':') || !Read(cursor, value[std::string(key)])) return false;
      } while (cursor.Take(','));
      if (!cursor.Take('}')) return false;
    }
    cursor.Close();
    return true;
  } else if constexpr (Record<T>) {
    if (!cursor.Open('{')) return false;
    if (!cursor.Take('}')) {
      do {
        std::string_view key;
        if (!cursor.String(key) || !cursor.Take(':')) return false;
        bool known = false;
        bool sound = true;
        ForEachMember<T>([&](std::string_view name, auto member) {
          if (known || name != key) return;
          known = true;
          sound = Read(cursor, value.*member);
        });
        // A field that this version does not know is skipped, as FromJson does.
        if (!(known ? sound : cursor.Skip())) return false;
      } while (cursor.Take(','));
      if (!cursor.Take('}')) return false;
    }
    cursor.Close();
    return true;
  } else {
    static_assert(kUnsupported<T>, "this type is not read directly");
    return false;
  }
}

template <class T>
void AppendWhole(T value, std::string& out) {
  std::array<char, 24> digits;
  using Wide = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<Wide>(value));
  out.append(digits.data(), end);
}

/// What FromJson<T>(text) gives, or nothing where the direct reader is not sure of the text.
template <class T>
  requires kReadable<T>
std::optional<T> TryRead(std::string_view text) {
  JsonCursor cursor(text);
  T value{};
  if (cursor.Peek() != 'n' && Read(cursor, value) && cursor.AtEnd()) return value;
  return std::nullopt;
}

/// Appends what WriteJson(ToNode(value)) gives.
template <class T>
void Append(const T& value, std::string& out) {
  if constexpr (std::same_as<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::integral<T>) {
    AppendWhole(value, out);
  } else if constexpr (std::same_as<T, std::string>) {
    AppendJsonString(value, out);
  } else if constexpr (std::same_as<T, Node>) {
    AppendJson(value, out);
  } else if constexpr (kOptional<T> && GenericCodec<T>) {
    if (value) {
      Append(*value, out);
    } else {
      out += "null";
    }
  } else if constexpr (kVector<T> && GenericCodec<T>) {
    out += '[';
    bool first = true;
    for (const typename T::value_type& item : value) {
      if (!first) out += ',';
      first = false;
      Append(item, out);
    }
    out += ']';
  } else if constexpr (TextKeyed<T> && GenericCodec<T>) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : value) {
      if (!first) out += ',';
      first = false;
      AppendJsonString(key, out);
      out += ':';
      Append(item, out);
    }
    out += '}';
  } else if constexpr (Record<T> && GenericCodec<T>) {
    bool first = true;
    ForEachMember<T>([&](std::string_view name, auto member) {
      // A member's name is a C++ name, which JSON takes as it is.
      out += first ? "{\"" : ",\"";
      first = false;
      out += name;
      out += "\":";
      Append(value.*member, out);
    });
    if (first) out += '{';
    out += '}';
  } else {
    AppendJson(ToNode(value), out);
  }
}

}  // namespace direct_json

}  // namespace varnokast
