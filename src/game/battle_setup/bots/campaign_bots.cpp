/*
 * Brings the computer players of a battle into their seats by the same connection request, with or
 * without a wait. In a campaign, the server spawns one connector per bot of the selected stage,
 * and each connector's client side holds its request back until the shared count of connected
 * players reaches its own number. The start gate separately takes its player total from that same
 * stage.
 */
#include "game/battle_setup/bots/campaign_bots.h"

#include "game/battle_setup/empires/so_empire.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

Sequence ConnectBotPlayerToCampaignStage::CouBotRequestConnection() {
  // The test is for equality, so each bot needs a number of its own that the count really reaches.
  co_await Until(
      [this] { return *WaitingStartGame::ActualPlayerBotIdCountConnected == ToUnderlying(bot.playerBotIdCount); });
  // A copy, so that adding the human leaves the list in the bot's record as it was.
  std::vector<std::string> mates = bot.arrayPlayerIdLoginAllies;
  if (bot.localPlayerIsAlly) mates.insert(mates.begin(), DictionaryConnectionPlayers::LocalPlayerIdLogin());
  DictionaryConnectionPlayers::Instance->PlayerBotRequestConnectionBattleModeCampaign(bot.playerBotIdLogin,
                                                                                      bot.soEmpireBot->empireId, mates);
}

void ConnectBotPlayerToBattleModePvp::OnClientStart() {
  DictionaryConnectionPlayers::Instance->PlayerBotRequestConnectionBattleModeCampaign(PlayerBotIdLogin, SoEmpireBotId,
                                                                                      ArrayPlayerIdLoginAllies);
}

void CreatePlayersBotToCampaignStage::OnServerStart() {
  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  // Emptied first, so that allies from an earlier stage do not stay in the team.
  lobby.CleanAllPlayerIdLoginInTeam();
  for (const WrapperBotCampaignStage& bot : lobby.soCampaingStageSelected->arrayWrapperBotCampaignStage) {
    if (bot.localPlayerIsAlly) lobby.AddPlayerIdLoginToTeam({&bot.playerBotIdLogin, 1});
    ConnectBotPlayerToCampaignStage& connector = Instantiate(prefabConnectBotPlayerToCampaignStage);
    // Must come before Spawn, because the connector's client start runs the sequence that reads
    // this record.
    connector.bot = bot;
    connector.Spawn();
  }
}

void SetupQuantityPlayersToStartGameInCampaignMode::OnServerStart() {
  // Other modes keep the gate's number, and the selected stage is not read for them.
  if (BattlePlayModeConfiguration::Instance->GetBattleMode() != BattleMode::BattleCampaign) return;
  WaitingStartGame::Instance->quantityPlayersToStartGame =
      PlayerDataFromLobby::Instance->soCampaingStageSelected->QuantityPlayersToStartGame();
}

}  // namespace varnokast
