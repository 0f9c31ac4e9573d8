/*
 * Shows how a search is going and passes the back button on to matchmaking, which decides when the
 * search really ends. Enabling the panel resets its text, its waiting state and the estimated
 * time, so each search starts afresh.
 */
#include "game/social/matchmaking/panel_search_match.h"

#include "game/social/matchmaking/find_match.h"
#include "platform/animation/animator.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

std::string MinutesAndSeconds(float seconds) {
  // The cast drops the fraction: 62.9 becomes 62, shown as 01:02.
  const int whole = static_cast<int>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void PanelSearchMatch::ButtonInteractWithCharacter() {
  constexpr float kLongestPauseInBurst = 0.5f;
  constexpr uint32_t kTouchesForStars = 10;
  refAnimatorCharacter->SetTrigger("Interact");
  timeToResetTouchsCharacters = kLongestPauseInBurst;
  // Each touch renews the half second, so the stars need ten touches with no longer pause between
  // them, and do not restart while still playing.
  if (++quantityTouchsCharacter >= kTouchesForStars && !refParticleSystemStarts->IsAlive())
    refParticleSystemStarts->Play();
}

void PanelSearchMatch::OnButtonBack() {
  FindMatch::Instance->ThisPlayerStopSearchMatch();
  ShowButtonSearchMatch(false);
}

void PanelSearchMatch::ThisPlayerStopSearchMatch() {
  textLookingForOpponent->SetText(localizedStringCancelMatchMaking);
}

void PanelSearchMatch::FriendPlayerInPartyStopSearchMatch() {
  textLookingForOpponent->SetText(localizedStringFriendPlayerInPartyCancelMatchMaking);
  ShowButtonSearchMatch(false);
}

void PanelSearchMatch::ShowWaitingForBattleServer(bool waiting) {
  // Polls repeat the same answer, so the text is rewritten only on a change.
  if (std::exchange(waitingForBattleServer, waiting) == waiting) return;
  textLookingForOpponent->SetText(waiting ? localizedStringWaitingForBattleServer : localizedStringSearchingOpponent);
}

void PanelSearchMatch::OnEnable() {
  waitingForBattleServer = false;
  textLookingForOpponent->SetText(localizedStringSearchingOpponent);
  SetupTimeWaiting();
  containerAnimationSearchingOpponent->SetActive(true);
}

void PanelSearchMatch::OnDisable() {
  if (containerAnimationSearchingOpponent) containerAnimationSearchingOpponent->SetActive(false);
}

void PanelSearchMatch::OnUpdate() {
  timeToResetTouchsCharacters -= Time::Delta();
  if (timeToResetTouchsCharacters < 0) quantityTouchsCharacter = 0;
}

void PanelSearchMatch::SetupTimeWaiting() {
  // A random estimate from 00:57 to 01:02, independent of the countdown that FindMatch runs.
  const std::string time = MinutesAndSeconds(Rng().Range(57.0f, 62.999996f));
  textTimeWaitingIsApproximately->SetText(localizedStringTimeWaitingIsApproximately.Format(time));
}

}  // namespace varnokast
