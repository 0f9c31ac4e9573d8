#include "game/social/matchmaking/panel_select_play_mode.h"

#include "game/account/notices/send_messages_to_discord.h"
#include "game/shell/home/panel_home.h"
#include "game/shell/home/panel_not_implemented_yet.h"
#include "game/social/matchmaking/find_match.h"
#include "game/social/party/friends_party.h"
#include "platform/ui/controls/ui_scroll.h"

namespace varnokast {

void PanelSelectPlayMode::ButtonPlayModeBattle1vs1() {
  StartSearchMatch(playMode1vs1Avaible, &FindMatch::StartQueueBattle1vs1,
                   &SendMessagesToDiscord::SendMessageToDiscordSomeOneSearchBattle1vs1);
}

void PanelSelectPlayMode::ButtonPlayModeBattle2vs2() {
  StartSearchMatch(playMode2vs2Avaible, &FindMatch::StartQueueBattle2vs2,
                   &SendMessagesToDiscord::SendMessageToDiscordSomeOneSearchBattle2vs2);
}

void PanelSelectPlayMode::ButtonPlayModeBattlePvpAll() {
  StartSearchMatch(playModeAllvsAllAvaible, &FindMatch::StartQueueBattlePvpAll,
                   &SendMessagesToDiscord::SendMessageToDiscordSomeOneSearchBattle4vsAll);
}

void PanelSelectPlayMode::ButtonPlayModeBattleRoyal() {
  StartSearchMatch(playModeBattleRoyal, &FindMatch::StartQueueBattleRoyal,
                   &SendMessagesToDiscord::SendMessageToDiscordSomeOneSearchBattleRoyal);
}

void PanelSelectPlayMode::ButtonPlayTraining() { PanelNotImplementedYet::Instance->OpenPanel(); }

void PanelSelectPlayMode::ButtonPlayWeekChallenge() { PanelNotImplementedYet::Instance->OpenPanel(); }

void PanelSelectPlayMode::ButtonBack() {
  if (!IsOpen() && !IsOpening()) return;
  PanelHome::Instance->OpenPanel();
  ClosePanel();
}

void PanelSelectPlayMode::OnEnable() { scrollRectPlayMode->SetFraction({0, 1}); }

void PanelSelectPlayMode::OnUpdate() {
  const bool blocked = FriendsParty::Instance->PartyOf2PlayerIsReady();
  for (const Ref<SceneObject>& blocker : arrayImageBlockPlayWithoutParty) blocker->SetActive(blocked);
}

Task<> PanelSelectPlayMode::StartSearchMatch(bool offered, Task<bool> (FindMatch::*startQueue)(),
                                             void (SendMessagesToDiscord::*announce)()) {
  if (!offered) {
    PanelNotImplementedYet::Instance->OpenPanel();
  } else if (co_await std::invoke(startQueue, *FindMatch::Instance)) {
    std::invoke(announce, *SendMessagesToDiscord::Instance);
    ClosePanel();
    PanelHome::Instance->OpenPanel();
  }
}

}  // namespace varnokast
