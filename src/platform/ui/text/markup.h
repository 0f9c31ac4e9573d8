#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace varnokast {

struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  float scale = 1;
  bool bold = false;
  bool underline = false;
  int link = -1;  ///< index into `StyledText::links`
};

struct StyledText {
  std::vector<StyledCharacter> characters;
  std::vector<std::string> links;
};

/// Understands `<color=green>`, `<color=#CA1800>`, `<size=80%>`, `<b>`, `<u>` and `<link=ID>`. A tag that is never
/// closed lasts to the end; anything else between angle brackets is ordinary text.
StyledText ParseMarkup(std::string_view markup);
StyledText Unstyled(std::string_view text);

}  // namespace varnokast
