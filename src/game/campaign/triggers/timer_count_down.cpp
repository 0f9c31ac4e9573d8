/*
 * Runs a countdown as a sequence that channels or direct calls can start and stop. StartCountDown
 * finds the text and launches the sequence, which sets the time left, lowers it frame by frame,
 * updates text and sound, and raises the end event at zero. StopCountDown raises the cancel event
 * instead and clears the state that both share, actualTime and runs.
 */
#include "game/campaign/triggers/timer_count_down.h"

#include "game/campaign/data/so_campaing_stage.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/audio/audio_source.h"
#include "platform/net/network_server.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void TimerCountDown::OnEnable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatStartTimerCount)
    channel->Subscribe({this, &TimerCountDown::StartCountDown});
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatStopTimerCount)
    channel->Subscribe({this, &TimerCountDown::StopCountDown});
}

void TimerCountDown::OnDisable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatStartTimerCount) channel->UnsubscribeAllOf(this);
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatStopTimerCount) channel->UnsubscribeAllOf(this);
}

void TimerCountDown::StartCountDown() {
  if (showTimerInCanvas) {
    if (const Ref<SceneObject> shown = FindByTag("TextTimer", Search::WithInactive))
      textTimer = shown->GetComponent<UiText>();
  }
  if (actualTime > 0) LogError("Count Down is running, please stop before start again.");
  StartSequence(CouCountDown());
}

Sequence TimerCountDown::CouCountDown() {
  ++runs;
  OnCountDownStart.Raise();
  // Read in every mode, so the lobby record must exist even when difficulty does not scale the
  // time.
  const DifficultTierConfiguration& tier =
      PlayerDataFromLobby::Instance->GetDifficultTierConfigurationFromCampaingStageSelected();
  switch (timerDifficultMode) {
    case TimerDifficultMode::None:
      actualTime = countdownDuration;
      break;
    case TimerDifficultMode::LowerTime:
    case TimerDifficultMode::UperTime:
      // The tier's factor alone decides whether the time grows or shrinks: 60 seconds with a
      // factor of 1.5 gives 90 in either mode.
      actualTime = countdownDuration * tier.timerCountDownMultiplier;
      break;
  }
  float sinceTock = 0;
  if (textTimer) textTimer->GetObject().SetActive(true);
  while (actualTime > 0) {
    if (NetworkServer::Current().IsStarted()) {
      actualTime = std::max(0.0f, actualTime - Time::Delta());
      sinceTock += Time::Delta();
      if (textTimer) {
        // Both parts are rounded down, so 75.4 seconds left shows 01:15, and the last fraction of
        // a second shows 00:00.
        const int minutes = static_cast<int>(std::floor(actualTime / 60));
        const int seconds = static_cast<int>(std::floor(std::fmod(actualTime, 60.0f)));
        textTimer->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
      }
      if (playSound && !asTickTock->IsPlaying() && actualTime <= kTickingFrom) {
        asTickTock->Play();
        // StopCountDown leaves the source at volume 0, so it is raised again here.
        asTickTock->volume = 1;
      }
      // sinceTock has been adding up since the start, so in a run of 60 seconds the first tock
      // sounds as soon as 3 seconds are left, and the next ones follow about a second apart.
      if (actualTime <= kBigTocksFrom && sinceTock >= 1) {
        asTickTock->PlayOneShot(acBigTock);
        sinceTock = 0;
      }
    }
    co_await NextFrame();
  }
  // Lowered before the end event, so a listener that calls StopCountDown does not also cause a
  // cancel.
  --runs;
  if (textTimer) textTimer->GetObject().SetActive(false);
  if (asTickTock) asTickTock->Stop();
  OnCountDownEnds.Raise();
}

void TimerCountDown::StopCountDown() {
  if (asTickTock) asTickTock->volume = 0;
  if (textTimer) textTimer->GetObject().SetActive(false);
  // Raised before the time is cleared, so listeners can still read how much was left.
  if (runs > 0) OnCountDownCancel.Raise();
  StopAllSequences();
  runs = 0;
  actualTime = 0;
}

}  // namespace varnokast
