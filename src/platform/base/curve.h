#pragma once

#include <vector>

#include "platform/base/codec.h"

namespace varnokast {

/// A value over time, level before its first key and after its last.
///
/// Written in content as a constant, as one of the shapes from 0 to 1 (`linear`, `smooth`, `ease_in`, `ease_out`,
/// `overshoot`), or as keys `[time, value]` joined by straight lines. A key `[time, value, slope]` bends them.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<float> slope;
  };
  std::vector<Key> keys;  ///< in order of time

  static Curve Constant(float value) { return {{{0, value}}}; }
  static Curve Linear(float from = 0, float to = 1) { return {{{0, from}, {1, to}}}; }

  /// The time of its last key.
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }
  /// 0 without keys.
  float Evaluate(float time) const;
};

/// A colour over time. Written in content as one colour or as keys `[time, colour]`.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };
  std::vector<Key> keys;  ///< in order of time

  /// White without keys.
  Color Evaluate(float time) const;
};

template <>
struct Codec<Curve> {
  static void Read(const Node& node, Curve& curve, const Reading&);
};

template <>
struct Codec<Gradient> {
  static void Read(const Node& node, Gradient& gradient, const Reading&);
};

}  // namespace varnokast
