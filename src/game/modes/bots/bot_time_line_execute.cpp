/*
 * Advances one clock frame by frame and hands its time to the registered listeners, which decide
 * for themselves what is due. Event channels pause and resume that clock through
 * BotTimeLinePauseState.
 */
#include "game/modes/bots/bot_time_line_execute.h"

namespace varnokast {

void BotTimeLineExecute::AddWaveSetup(IUpdateTimeFromBotTimeLine& listener, const std::string& playerIdBot,
                                      SceneObject& owner) {
  if (std::ranges::count(listIUpdateTimeFromBotTimeLine, &listener) > 0) return;
  // Registered before SetupWave is called, because that call may come back here, as SOWaveSetup's
  // does; the check above then ends the recursion.
  listIUpdateTimeFromBotTimeLine.push_back(listener);
  listener.Reset();
  listener.SetupWave(playerIdBot, *this, owner);
}

void BotTimeLineExecute::StartBotTimeLine() {
  // actualTime is kept, so a clock stopped at 40 seconds goes on from 40 when it is started again.
  if (!clock.Running()) clock = StartSequence(CouExecuteWave());
}

Sequence BotTimeLineExecute::CouExecuteWave() {
  while (true) {
    co_await NextFrame();
    if (TimeLinePaused) continue;
    actualTime += Time::Delta();
    for (const auto& listener : std::vector(listIUpdateTimeFromBotTimeLine)) {
      if (listener) listener->UpdateTimeLine(actualTime);
    }
  }
}

void BotTimeLinePauseState::OnEnable() {
  for (const auto& channel : arraySeThatPauseBotTimeLineExecution) {
    // Instance is read when the channel fires, so the clock need not exist yet when this
    // subscribes.
    channel->Subscribe({this, [] { BotTimeLineExecute::Instance->PauseTimeLine(); }});
  }
  for (const auto& channel : arraySeThatUnpauseBotTimeLineExecution) {
    channel->Subscribe({this, [] { BotTimeLineExecute::Instance->UnpauseTimeLine(); }});
  }
}

void BotTimeLinePauseState::OnDisable() {
  for (const auto& channel : arraySeThatPauseBotTimeLineExecution) channel->UnsubscribeAllOf(this);
  for (const auto& channel : arraySeThatUnpauseBotTimeLineExecution) channel->UnsubscribeAllOf(this);
}

}  // namespace varnokast
