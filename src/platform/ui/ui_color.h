#pragma once

#include "platform/base/codec.h"

namespace varnokast {

/// A colour that content may also write as a name from the theme: `gold`, or `gold/40` for 40% opacity.
struct UiColor : Color {
  UiColor(Color color = kWhite) : Color(color) {}
};

template <>
struct Codec<UiColor> {
  static void Read(const Node& node, UiColor& color, const Reading&);
};

}  // namespace varnokast
