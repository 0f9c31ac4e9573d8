/*
 * Loads the theme's text styles and surfaces, and checks style names as content is read.
 */
#include "platform/ui/theme.h"

#include "platform/content/content.h"

namespace varnokast {

Theme::Theme() {
  const Node& file = Content::Current().Library().Document("theme");
  file.AllowOnly({"colors", "texts", "surfaces"});
  Read(file["texts"], texts);
  Read(file["surfaces"], surfaces);
}

void Codec<TextStyleName>::Read(const Node& node, TextStyleName& style, const Reading&) {
  // Get looks the name up with `at`, which throws for a missing key.
  if (!Theme::Current().texts.contains(node.Text()))
    node.Fail(fmt::format("the theme has no text style '{}'", node.Text()));
  style.name = node.Text();
}

}  // namespace varnokast
