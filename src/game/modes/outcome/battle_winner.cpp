/*
 * Keeps the account of who takes part, who has lost and which teams are out. Each loss goes
 * through AddPlayerIdLoseBattle, which removes the player's forces, stops his commands and,
 * online, counts the loss against his team. Either the battle then goes on and the loser is told
 * early, or EndBattle hands winners and losers over for reporting. Players must be added
 * beforehand, because the winners are those added who have not lost.
 */
#include "game/modes/outcome/battle_winner.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/players/battle_team_builder.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/players/player_send_commands_to_server_manager.h"
#include "game/modes/outcome/battle_data_cloud_players_winners_losers.h"
#include "game/modes/outcome/destroyer_all_player_unit_building.h"

namespace varnokast {

void BattleWinner::AddPlayerIdToBattle(const std::string& playerIdLogin) {
  Log("AddPlayerIdToBattle: {}", playerIdLogin);
  hashSetPlayerIdInBattle.insert(playerIdLogin);
}

void BattleWinner::AddPlayerIdLoseBattle(const std::string& playerIdLose) {
  // One player can be reported several times, for instance when a second town centre of his falls.
  // Counting him twice would upset the team's count below.
  if (thereIsWinner || !hashSetPlayerIdLoseBattle.insert(playerIdLose)) return;
  DictionaryConnectionPlayers& players = *DictionaryConnectionPlayers::Instance;
  const PlayerObjects& loser = *players.DictionaryPlayerIdLoginPlayerObjects().at(playerIdLose);
  DestroyerAllPlayerUnitBuilding::DestroyAllPlayerIdIfAny(playerIdLose);
  if (loser.RefPlayerSendCommandsToServerManager)
    loser.RefPlayerSendCommandsToServerManager->SetCanSendDataStatus(false);
  // Offline the loss ends here: no team is counted and thereIsWinner stays false.
  if (!GameIsOnline::Instance->isOnline) return;

  const BattleTeamBuilder& teams = *BattleTeamBuilder::Instance;
  // In two against two the first loser makes the count 1 of 2 and his team stays in. The second
  // makes it 2 of 2, which leaves 2 - 1 = 1 team and ends the battle.
  if (++dictionaryTeamId_QuantityPlayersLose[loser.PlayerTeamId] ==
      teams.GetQuantityPlayersInTeamId(loser.PlayerTeamId)) {
    hashSetQuantityTeamIdAlreadyLoseAllPlayers.insert(loser.PlayerTeamId);
  }
  if (teams.QuantityTeamsCreated() - hashSetQuantityTeamIdAlreadyLoseAllPlayers.size() < 2) return EndBattle();

  // A beaten player whose team plays on is told at once in every mode, a team-mate's in two against two too, so that
  // his defeat panel lets him watch or leave; his result follows at the end with everyone else's.
  BattleDataCloudPlayersWinnersLosers::Instance->RpcSendLoseStatusBeforeBattleFinish(loser.RefNetworkConnection, 0, 0,
                                                                                     0);
  players.AddPlayerThatFinishBattle(playerIdLose);
}

void BattleWinner::EndBattle() {
  // Set first, so that any loss reported from now on is ignored and the battle is handed over only
  // once.
  thereIsWinner = true;
  std::vector<std::string> winners = hashSetPlayerIdInBattle.Values();
  std::erase_if(winners, [this](const std::string& login) { return HasLost(login); });
  BattleDataCloudPlayersWinnersLosers::Instance->SendPlayersDataToCloudCode(winners,
                                                                            hashSetPlayerIdLoseBattle.Values());
}

}  // namespace varnokast
