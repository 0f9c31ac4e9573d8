#pragma once

#include "platform/base/codec.h"

namespace varnokast {

/// The names of a runtime's layers, by index.
struct LayerNames {
  std::vector<std::string> names{"Default"};
};

/// Which cameras draw an object and which queries find it. Written in content by name.
struct Layer {
  static constexpr int kLimit = 32;

  uint8_t index = 0;

  /// Throws for a name that content/layers.yaml does not list.
  static Layer Named(std::string_view name);
  const std::string& Name() const;

  bool operator==(const Layer&) const = default;
};

/// A set of layers. Written in content as a name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : bits(bits) {}
  constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}

  static constexpr LayerMask All() { return LayerMask(~0u); }
  static LayerMask Named(std::string_view name) { return Layer::Named(name); }

  constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
  constexpr bool Empty() const { return bits == 0; }

  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits | other.bits); }
  constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits & other.bits); }
  constexpr LayerMask operator~() const { return LayerMask(~bits); }
  constexpr LayerMask& operator|=(LayerMask other) { return *this = *this | other; }
  bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<Layer> {
  static void Read(const Node& node, Layer& layer, const Reading&);
};

template <>
struct Codec<LayerMask> {
  static void Read(const Node& node, LayerMask& mask, const Reading&);
};

}  // namespace varnokast
