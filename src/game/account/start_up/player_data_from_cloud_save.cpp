/*
 * Loads the player's battle summary after the login event and keeps it for the run, with totals
 * that CountBattle then raises locally.
 */
#include "game/account/start_up/player_data_from_cloud_save.h"

#include "game/core/panels/message_panels.h"
#include "platform/online/client/cloud.h"

namespace varnokast {

void PlayerDataFromCloudSave::OnKept() {
  sePlayerAnonymouslyLoginFinish->Subscribe({this, &PlayerDataFromCloudSave::OnPlayerAnonymouslyLoginFinish});
}

Sequence PlayerDataFromCloudSave::CloudCodeGetPlayerDataFromServer() {
  // A later login event keeps the data already held; after a failed call nothing is held, so it
  // asks again.
  if (refPlayerDataFromServer) co_return;
  try {
    refPlayerDataFromServer = co_await CallCloudScript<PlayerDataFromServerResponse>("GetDataOfPlayerWhenLogin");
  } catch (const ServiceError& error) {
    const std::string message = fmt::format("CloudCodeGetPlayerDataFromServer {}", error.reason);
    LogError("{}", message);
    PanelInformation::Instance->ShowInformation(message);
    co_return;
  }
  playerTotalGames = refPlayerDataFromServer->playerQuantityBattlesPlayed;
  // Wins are derived: 10 played and 4 lost give 6.
  playerTotalGamesWon = Saturate<int>(int64_t{playerTotalGames} - refPlayerDataFromServer->playerQuantityBattlesLose);
  Log("refPlayerDataFromServer : {}", ToJson(*refPlayerDataFromServer));
  // Raised last, so listeners find the totals filled in.
  sePlayerDataFromServerLoaded->ExecuteEvent();
}

void PlayerDataFromCloudSave::CountBattle(bool won) {
  // Widened first, because adding 1 to the largest int would overflow before Saturate could limit
  // it.
  playerTotalGames = Saturate<int>(int64_t{playerTotalGames} + 1);
  if (won) playerTotalGamesWon = Saturate<int>(int64_t{playerTotalGamesWon} + 1);
}

}  // namespace varnokast
