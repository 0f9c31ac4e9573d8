/*
 * Waits until the battle has started, then sets off the bot timeline if there is one, next the
 * stage's channel and lastly its local event.
 */
#include "game/campaign/stage/start_campaing_stage.h"

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/modes/bots/bot_time_line_execute.h"

namespace varnokast {

Sequence StartCampaingStage::CouStartStage() {
  co_await Until([] { return WaitingStartGame::BattleHasStarted(); });
  if (BotTimeLineExecute::Instance) BotTimeLineExecute::Instance->StartBotTimeLine();
  seStartCampaingStage->ExecuteEvent();
  OnStageStarted.Raise();
}

}  // namespace varnokast
