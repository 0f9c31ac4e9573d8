/*
 * Hides the buttons whose setting is empty and opens the address held by a setting when its button
 * is pressed. The address is read at each press, while visibility is decided only in `OnCreate`.
 */
#include "game/shell/home/panel_social_media.h"

#include "platform/render/browser.h"
#include "platform/tween/tween.h"

namespace varnokast {

void PanelSocialMedia::OnCreate() {
  // The key must be the setting that the button's handler reads below, or the wrong button is
  // hidden.
  for (const auto& [setting, button] : buttonsBySetting) button->SetActive(!Setting(setting).empty());
}

void PanelSocialMedia::OnButtonFacebook() { OpenInBrowser(Setting("facebookUrl")); }
void PanelSocialMedia::OnButtonWhatsap() { OpenInBrowser(Setting("whatsappUrl")); }
void PanelSocialMedia::OnButtonDiscord() { OpenInBrowser(Setting("discordUrl")); }
void PanelSocialMedia::OnButtonYoutube() { OpenInBrowser(Setting("youtubeUrl")); }

void ButtonDiscord::OpenDiscord() { OpenInBrowser(Setting("discordUrl")); }

// The loop has no end of its own; `OnDisable` is what stops it.
Sequence ButtonDiscord::CouAnimate() {
  while (true) {
    PunchScale(GetObject(), 0.2f, 0.5f, 6);
    co_await Seconds(static_cast<float>(Rng().Range(5, 10)));
  }
}

}  // namespace varnokast
