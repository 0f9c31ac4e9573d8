/*
 * Writes a stat's text even where its row, the text's parent object, is hidden.
 */
#include "game/units/view/stat_texts.h"

#include "platform/ui/ui_text.h"

namespace varnokast {

void StatTexts::ShowRow(const Ref<UiText>& text, bool applies, std::string shown) {
  if (!text) return;
  text->SetText(std::move(shown));
  text->GetObject().Parent()->SetActive(applies);
}

}  // namespace varnokast
