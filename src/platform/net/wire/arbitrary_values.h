#pragma once

// Arbitrary values of any wire type, drawn to lean on the extremes: for tests that play a hostile peer. What they draw
// is always well-formed on the wire, so that it reaches the code behind the decoder.

#include <limits>

#include "platform/base/random.h"
#include "platform/net/wire/wire_format.h"

namespace varnokast {

struct ArbitraryValues {
  Random random;
  /// Drawn now and then for a string, such as the logins of the battle.
  std::vector<std::string> words;
  /// Drawn now and then for a number, such as the ids of the battle's objects.
  std::vector<uint32_t> numbers;
  /// The most elements of an array, and the most bytes of a string.
  int most = 3000;

  template <class T>
  T Draw();
};

template <class T>
struct ArbitraryValue;

template <class T>
T ArbitraryValues::Draw() {
  return ArbitraryValue<T>::Draw(*this);
}

template <>
struct ArbitraryValue<bool> {
  static bool Draw(ArbitraryValues& values) { return values.random.Value() < 0.5f; }
};

template <class T>
  requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
struct ArbitraryValue<T> {
  static T Draw(ArbitraryValues& values) {
    Random& random = values.random;
    using Limits = std::numeric_limits<T>;
    switch (random.Range(0, 10)) {
      case 0:
        return 0;
      case 1:
        return Limits::min();
      case 2:
        return Limits::max();
      case 3:
        return static_cast<T>(-1);
      case 4:
        return static_cast<T>(random.Bits());
      case 5:
      case 6:
        if (!values.numbers.empty())
          return static_cast<T>(values.numbers[random.Range(0, static_cast<int>(values.numbers.size()))]);
        [[fallthrough]];
      default:
        return static_cast<T>(random.Range(0, 64));
    }
  }
};

/// Finite, since the wire carries no other.
template <>
struct ArbitraryValue<float> {
  static float Draw(ArbitraryValues& values) {
    Random& random = values.random;
    using Limits = std::numeric_limits<float>;
    switch (random.Range(0, 10)) {
      case 0:
        return Limits::max();
      case 1:
        return Limits::lowest();
      case 2:
        return random.Value() < 0.5f ? Limits::denorm_min() : -0.0f;
      case 3:
        return random.Range(-1e9f, 1e9f);
      case 4:
        return 0;
      default:
        return random.Range(-50.0f, 250.0f);
    }
  }
};

template <>
struct ArbitraryValue<std::string> {
  static std::string Draw(ArbitraryValues& values) {
    Random& random = values.random;
    switch (random.Range(0, 5)) {
      case 0:
        return {};
      case 1:
        return std::string(random.Range(1, values.most + 1), static_cast<char>(random.Range(0, 256)));
      case 2: {
        std::string bytes(random.Range(1, 16), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 256));
        return bytes;
      }
      default:
        if (values.words.empty()) return "x";
        return values.words[random.Range(0, static_cast<int>(values.words.size()))];
    }
  }
};

template <class T>
  requires std::is_enum_v<T>
struct ArbitraryValue<T> {
  static T Draw(ArbitraryValues& values) { return static_cast<T>(values.Draw<std::underlying_type_t<T>>()); }
};

template <int N, class T>
struct ArbitraryValue<glm::vec<N, T>> {
  static glm::vec<N, T> Draw(ArbitraryValues& values) {
    glm::vec<N, T> value;
    for (int axis = 0; axis < N; ++axis) value[axis] = values.Draw<T>();
    return value;
  }
};

template <>
struct ArbitraryValue<Color> {
  static Color Draw(ArbitraryValues& values) {
    return {values.Draw<float>(), values.Draw<float>(), values.Draw<float>(), values.Draw<float>()};
  }
};

template <class T>
struct ArbitraryValue<std::vector<T>> {
  static std::vector<T> Draw(ArbitraryValues& values) {
    Random& random = values.random;
    const int roll = random.Range(0, 6);
    const int count = roll == 0 ? 0 : roll == 1 ? random.Range(1, values.most + 1) : random.Range(1, 8);
    std::vector<T> items;
    items.reserve(count);
    for (int index = 0; index < count; ++index) items.push_back(values.Draw<T>());
    return items;
  }
};

template <class T>
  requires requires(T sequence) { sequence.size(); }
struct ArbitraryValue<std::optional<T>> {
  static std::optional<T> Draw(ArbitraryValues& values) {
    if (values.random.Value() < 0.3f) return std::nullopt;
    return values.Draw<T>();
  }
};

template <Record T>
struct ArbitraryValue<T> {
  static T Draw(ArbitraryValues& values) {
    T record{};
    ForEachMember<T>([&](std::string_view, auto member) {
      record.*member = values.Draw<std::remove_reference_t<decltype(record.*member)>>();
    });
    return record;
  }
};

}  // namespace varnokast
