/*
 * Fetches a text by its key in the selected language, and checks keys as content is read, so that
 * a wrong one fails there and not on the screen.
 */
#include "platform/localization/localized_text.h"

#include "platform/localization/localization.h"

namespace varnokast {

const std::string& LocalizedText::Get() const {
  if (IsEmpty()) return key;
  const std::string* text = Localization::Current().Find(key);
  if (!text) LogError("There is no text '{}'", key);
  // A missing text shows as its key.
  return text ? *text : key;
}

void Codec<LocalizedText>::Read(const Node& node, LocalizedText& text, const Reading&) {
  // "none" stands for no text and skips the check.
  text = node.Text() == "none" ? LocalizedText() : LocalizedText(node.Text());
  if (!text.IsEmpty() && !Localization::Current().Find(text.Key())) {
    node.Fail(fmt::format("there is no text '{}'", text.Key()));
  }
}

}  // namespace varnokast
