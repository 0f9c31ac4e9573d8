/*
 * Reads a colour written as a list or `#` text directly, and takes other text as a theme colour's
 * name with an optional opacity.
 */
#include "platform/ui/ui_color.h"

#include "platform/content/content.h"

namespace varnokast {

void Codec<UiColor>::Read(const Node& node, UiColor& color, const Reading&) {
  if (node.IsList() || node.Text().starts_with('#')) {
    color = ReadAs<Color>(node);
    return;
  }
  const size_t slash = node.Text().find('/');
  const Node& named = Content::Current().Library().Document("theme")["colors"][node.Text().substr(0, slash)];
  if (named.IsNull()) node.Fail(fmt::format("the theme has no colour '{}'", node.Text()));
  color = ReadAs<Color>(named);
  // `gold/40` looks up `gold` and sets alpha to 0.4, replacing the theme's own alpha.
  if (slash != std::string::npos)
    color.a = Node::Plain(node.Text().substr(slash + 1), node.Where()).Integer(0, 100) / 100.0f;
}

}  // namespace varnokast
