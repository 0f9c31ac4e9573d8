/*
 * Ties a toggle to a locale: `Setup` switches it on if that locale is the current one, and
 * `SelectToogle` makes it current and records it in `GameSettings`.
 */
#include "game/shell/settings/toggle_select_idiom.h"

#include "game/shell/game_settings.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void ToggleSelectIdiom::Setup(const Sprite& flag, int locale, UiToggleGroup& group) {
  imagePerfilIcon->sprite = flag;
  // Set before `SetOn`, which may give notice and so reach `SelectToogle`, which reads this index.
  indexLocalization = locale;
  refToggle->SetGroup(group);
  refToggle->SetOn(Localization::Current().Locale() == locale);
}

void ToggleSelectIdiom::SelectToogle() {
  Localization::Current().SetLocale(indexLocalization);
  GameSettings::Instance->SetIndexLocalizationSelected(indexLocalization);
}

}  // namespace varnokast
