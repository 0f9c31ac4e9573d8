/*
 * Turns marked-up text into characters that each carry their full style. The reader alternates
 * between tags, which change the current value of one property, and runs of text, whose characters
 * copy all current values. Each property has its own stack, so tags of different kinds may overlap
 * without being closed in reverse order. Text that is not an accepted tag passes through as it
 * stands.
 */
#include "platform/ui/text/markup.h"

#include <algorithm>
#include <charconv>

#include "platform/ui/text/utf8.h"

namespace varnokast {
namespace {

constexpr int kLargestPercent = 400;

/// The named colours are chosen to be read on the theme's dark panels.
std::optional<Color> MarkupColor(std::string_view value) {
  if (value == "green") return Color::Rgb(0x7FDB6A);
  if (value == "red") return Color::Rgb(0xFF6F61);
  if (value == "gold") return Color::Rgb(0xF0C463);
  return value.starts_with('#') ? Color::FromHex(value) : std::nullopt;
}

// For "80%" the number stops at the percent sign, which must be all that remains, giving 0.8. Both
// "80" and "80%x" are refused, and so is a number too large for an int, since it leaves `percent`
// at 0.
std::optional<float> MarkupScale(std::string_view value) {
  int percent = 0;
  const char* end = std::from_chars(value.data(), value.data() + value.size(), percent).ptr;
  if (value.substr(end - value.data()) != "%" || percent <= 0 || percent > kLargestPercent) return std::nullopt;
  return percent / 100.0f;
}

/// A property whose closing tag brings back the value from before its opening tag.
template <class T>
class Nested {
 public:
  explicit Nested(T outermost) : values{outermost} {}

  T Current() const { return values.back(); }

  /// False when the tag is not well formed.
  bool Apply(bool closing, std::optional<T> value) {
    // The outermost value is never popped, so Current has something to return. A closing tag with
    // nothing to close still counts as well formed and disappears from the text.
    if (closing && values.size() > 1) values.pop_back();
    if (!closing && value) values.push_back(*value);
    return closing || value;
  }

 private:
  std::vector<T> values;
};

class MarkupReader {
 public:
  StyledText Read(std::string_view markup) && {
    while (!markup.empty()) {
      const size_t end = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
      if (end != std::string_view::npos && ApplyTag(markup.substr(1, end - 1))) {
        markup.remove_prefix(end + 1);
        continue;
      }
      // Searching from 1 makes a run at least one character long, so the loop advances past a
      // refused '<'. In "<3 <b>x" the first try, "3 <b", is no tag, so "<3 " becomes text and
      // "<b>" is then read as a tag.
      const std::string_view run = markup.substr(0, markup.find('<', 1));
      Append(run);
      markup.remove_prefix(run.size());
    }
    return std::move(text);
  }

 private:
  void Append(std::string_view run) {
    for (const char32_t code : DecodeUtf8(run)) {
      text.characters.push_back(
          {code, color.Current(), scale.Current(), bold.Current(), underline.Current(), link.Current()});
    }
  }

  bool ApplyTag(std::string_view tag) {
    const bool closing = tag.starts_with('/');
    if (closing) tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    // The limit keeps `substr` in range for a tag without '=', such as "b", whose value is then
    // empty.
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

    if (name == "b") return bold.Apply(closing, true);
    if (name == "u") return underline.Apply(closing, true);
    if (name == "size") return scale.Apply(closing, MarkupScale(value));
    if (name == "color") {
      const std::optional<Color> parsed = MarkupColor(value);
      // The value here is itself optional, and wrapping it makes it look present even when parsing
      // failed. Hence the separate test of `parsed`.
      return (closing || parsed) && color.Apply(closing, std::make_optional(parsed));
    }
    if (name != "link") return false;
    // The link is added first, so its index is the last one: 0 for the first link, 1 for the
    // second.
    if (!closing) text.links.emplace_back(value);
    return link.Apply(closing, static_cast<int>(text.links.size()) - 1);
  }

  StyledText text;
  Nested<std::optional<Color>> color{std::nullopt};
  Nested<float> scale{1};
  Nested<bool> bold{false};
  Nested<bool> underline{false};
  Nested<int> link{-1};
};

}  // namespace

StyledText ParseMarkup(std::string_view markup) { return MarkupReader().Read(markup); }

StyledText Unstyled(std::string_view text) {
  StyledText styled;
  for (const char32_t code : DecodeUtf8(text)) styled.characters.push_back({code});
  return styled;
}

}  // namespace varnokast
