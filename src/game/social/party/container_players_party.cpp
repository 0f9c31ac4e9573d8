/*
 * Keeps the home screen's party bar in step with FriendsParty: the buttons follow membership, and
 * mates take slots from a fixed set of panels.
 */
#include "game/social/party/container_players_party.h"

#include "game/account/profile/panel_party_user_info_small.h"
#include "game/social/party/friends_messages.h"
#include "game/social/party/friends_party.h"
#include "platform/ui/controls/ui_toggle.h"

namespace varnokast {

void ContainerPlayersParty::OnStart() {
  // Published before BindPanels, so that the party can already reach this bar through Instance.
  Instance = this;
  ToggleMuteParty(toggleMicrophoneMute && toggleMicrophoneMute->IsOn());
  if (FriendsParty::Instance) FriendsParty::Instance->BindPanels();
}

void ContainerPlayersParty::OnUpdate() {
  const bool inParty = FriendsParty::Instance && FriendsParty::Instance->ThisPlayerIsInParty();
  if (containerButtonsInteractParty && containerButtonsInteractParty->IsActiveSelf() != inParty) {
    containerButtonsInteractParty->SetActive(inParty);
  }
}

Ref<PanelPartyUserInfoSmall> ContainerPlayersParty::GetPanelPartyUserInfoSmall(const std::string& playerName) {
  for (const Ref<PanelPartyUserInfoSmall>& panel : arrayPanelPartyUserInfoSmall) {
    // An inactive panel marks a free slot, so hiding one is enough to give it back.
    if (panel && !panel->GetObject().IsActiveSelf()) {
      panel->Setup(playerName);
      return panel;
    }
  }
  return {};
}

void ContainerPlayersParty::ButtonLeaveParty() {
  // Sent before the new party is created, while the old one is still current.
  FriendsMessages::Instance->SendLeaveParty();
  FriendsParty::Instance->CreateNewParty();
}

}  // namespace varnokast

namespace varnokast {

void ContainerPlayersParty::ToggleMuteParty(bool mute) {
  muted = mute;
  if (microphoneMute) microphoneMute->SetActive(mute);
  if (microphoneUnmute) microphoneUnmute->SetActive(!mute);
}

}  // namespace varnokast
