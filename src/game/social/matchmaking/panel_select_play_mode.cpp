/*
 * Leads from each play mode's button to its search, its screen or a notice that it is not offered.
 * The four queued modes share StartSearchMatch, which takes the queue to join and the announcement
 * to send as member pointers. The campaign and the lobbies open screens of their own and put no
 * ticket on a queue.
 */
#include "game/social/matchmaking/panel_select_play_mode.h"

#include "game/account/notices/send_messages_to_discord.h"
#include "game/campaign/map_screen/panel_list_campaings.h"
#include "game/shell/home/panel_home.h"
#include "game/shell/home/panel_not_implemented_yet.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/matchmaking/find_match.h"
#include "game/social/party/friends_party.h"
#include "platform/ui/controls/ui_scroll.h"

namespace varnokast {

// A mode that is switched off stops here, before any ticket is requested.
void PanelSelectPlayMode::ButtonPlayModeBattle1vs1() {
  playMode1vs1Avaible ? StartSearchMatchBattle1vs1() : ShowNotOffered();
}

void PanelSelectPlayMode::ButtonPlayModeBattle2vs2() {
  playMode2vs2Avaible ? StartSearchMatchBattle2vs2() : ShowNotOffered();
}

void PanelSelectPlayMode::ButtonPlayModeBattlePvpAll() {
  playModeAllvsAllAvaible ? StartSearchMatchBattlePvpAll() : ShowNotOffered();
}

void PanelSelectPlayMode::ButtonPlayModeBattleRoyal() {
  playModeBattleRoyal ? StartSearchMatchBattleRoyal() : ShowNotOffered();
}

void PanelSelectPlayMode::StartSearchMatchBattle1vs1() {
  StartSearchMatch(&FindMatch::StartQueueBattle1vs1, &SendMessagesToDiscord::SendBotMessageSearchBattle1vs1);
}

void PanelSelectPlayMode::ButtonPlayCampaign() {
  PanelListCampaings::Instance->OpenPanel();
  ClosePanel();
}

void PanelSelectPlayMode::ShowLobbyScreen() {
  OnPlayModeLobbyCustomSelected.Raise();
  LobbiesManager::Instance->InitializeAllLobbiesAvailables();
}

void PanelSelectPlayMode::StartSearchMatchBattle2vs2() {
  StartSearchMatch(&FindMatch::StartQueueBattle2vs2, &SendMessagesToDiscord::SendBotMessageSearchBattle2vs2);
}

void PanelSelectPlayMode::StartSearchMatchBattlePvpAll() {
  StartSearchMatch(&FindMatch::StartQueueBattlePvpAll, &SendMessagesToDiscord::SendBotMessageSearchBattle4vs4);
}

void PanelSelectPlayMode::StartSearchMatchBattleRoyal() {
  StartSearchMatch(&FindMatch::StartQueueBattleRoyal, &SendMessagesToDiscord::SendBotMessageSearchBattleRoyal);
}

void PanelSelectPlayMode::ShowNotOffered() { PanelNotImplementedYet::Instance->OpenPanel(); }

void PanelSelectPlayMode::ButtonPlayTraining() { ShowNotOffered(); }

void PanelSelectPlayMode::ButtonPlayWeekChallenge() { ShowNotOffered(); }

void PanelSelectPlayMode::ButtonBack() {
  // A press that comes while the panel is closing or closed is dropped, as it would open the home
  // panel again.
  if (!IsOpen() && !IsOpening()) return;
  PanelHome::Instance->OpenPanel();
  ClosePanel();
}

void PanelSelectPlayMode::OnEnable() { scrollRectPlayMode->SetFraction({0, 1}); }

void PanelSelectPlayMode::OnUpdate() {
  // Checked every frame, because a party can form or break up while the panel is open. FindMatch
  // tests the same condition itself when it refuses the battle royale and the battle of all
  // players.
  const bool blocked = FriendsParty::Instance->PartyOf2PlayerIsReady();
  for (const Ref<SceneObject>& blocker : arrayImageBlockPlayWithoutParty) blocker->SetActive(blocked);
}

Task<> PanelSelectPlayMode::StartSearchMatch(Task<bool> (FindMatch::*startQueue)(),
                                             Sequence (SendMessagesToDiscord::*announce)()) {
  // Waits for the ticket, so that a refused search is neither announced nor closes this panel.
  if (!co_await std::invoke(startQueue, *FindMatch::Instance)) co_return;
  SendMessagesToDiscord& notifier = *SendMessagesToDiscord::Instance;
  // Started on the notifier rather than on this panel, which closes in the next step.
  notifier.StartSequence(std::invoke(announce, notifier));
  ClosePanel();
  PanelHome::Instance->OpenPanel();
}

}  // namespace varnokast
