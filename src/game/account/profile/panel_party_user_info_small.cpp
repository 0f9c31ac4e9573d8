/*
 * Fills in a party mate's name, if its text is set, and opens the panel.
 */
#include "game/account/profile/panel_party_user_info_small.h"

#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelPartyUserInfoSmall::Setup(const std::string& argPlayerName) {
  if (textPlayerName) textPlayerName->SetPlainText(argPlayerName);
  OpenPanel();
}

}  // namespace varnokast
