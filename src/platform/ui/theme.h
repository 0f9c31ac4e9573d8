#pragma once

#include <map>

#include "platform/scene/runtime.h"
#include "platform/ui/surface.h"
#include "platform/ui/text/font_library.h"

namespace varnokast {

struct TextStyle {
  Font font = Font::Body;
  float size = 20;  ///< points
  UiColor color;
  std::optional<UiColor> shadow;
  RECORD(TextStyle, (font, size, color, shadow))
};

/// content/theme.yaml. Its colours are reached through `UiColor`.
struct Theme {
  std::map<std::string, TextStyle> texts;
  std::map<std::string, Surface> surfaces;

  Theme();
  static const Theme& Current() { return Runtime::Current().Get<Theme>(); }
};

/// The name of one of the theme's text styles.
struct TextStyleName {
  std::string name = "body";

  const TextStyle& Get() const { return Theme::Current().texts.at(name); }
};

template <>
struct Codec<TextStyleName> {
  static void Read(const Node& node, TextStyleName& style, const Reading&);
};

}  // namespace varnokast
