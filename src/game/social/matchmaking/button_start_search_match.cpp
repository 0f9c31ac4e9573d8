/*
 * Swaps the home panel for the list of play modes, on a press or by itself when the player comes
 * back from the map painter. A party member who is not the owner gets a lock icon and a message
 * instead.
 */
#include "game/social/matchmaking/button_start_search_match.h"

#include "game/core/panels/message_panels.h"
#include "game/shell/home/panel_home.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/social/matchmaking/panel_select_play_mode.h"
#include "game/social/party/friends_party.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void ButtonStartSearchMatch::OnButtonStartSearchMatch() {
  if (ButtonIsLocked()) {
    PanelInformation::Instance->ShowInformation(localizedStringCantPlayBecauseNotOwnerOfParty.Get());
    return;
  }
  PanelSelectPlayMode::Instance->OpenPanel();
  PanelHome::Instance->ClosePanel();
}

void ButtonStartSearchMatch::OnStart() {
  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  if (lobby.battleModeSelected != BattleMode::BattleModePainterMap) return;
  // Cleared before the panel opens, so that the next start of this component does not mistake the
  // old mode for another return from the painter.
  lobby.battleModeSelected = BattleMode::None;
  PanelSelectPlayMode::Instance->OpenPanel();
  PanelHome::Instance->ClosePanel();
}

void ButtonStartSearchMatch::OnUpdate() {
  imageIconButton->sprite = ButtonIsLocked() ? spriteIconLock : spriteIconPlay;
}

bool ButtonStartSearchMatch::ButtonIsLocked() {
  return FriendsParty::Instance->ThisPlayerIsInParty() && !FriendsParty::Instance->PartyOwner;
}

}  // namespace varnokast
