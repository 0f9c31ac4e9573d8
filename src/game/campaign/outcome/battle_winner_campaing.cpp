/*
 * Turns the stage's win and lose channels into one stored result. Both handlers lead to
 * TakeResult, where a latch lets the first call through and drops later ones. It works out the
 * rewards from the stage selected in the lobby data and hands them to
 * PlayerDataFromBattleCampaing. It then starts two independent sequences, one that opens the end
 * panel and one that closes the server. The panels' buttons load the lobby scene.
 */
#include "game/campaign/outcome/battle_winner_campaing.h"

#include "game/battle_setup/connection/setup_connection_transport.h"
#include "game/battle_ui/hud/resources_ui.h"
#include "game/campaign/conversations/conversation.h"
#include "game/campaign/data/player_data_from_battle_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/outcome/player_lose_conditions.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void BattleWinnerCampaing::OnEnable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySePlayerWinCampaingLevel)
    channel->Subscribe({this, &BattleWinnerCampaing::OnPlayerWinCampaingLevel});
  for (const Ref<ScriptableEventEmpty>& channel : arraySePlayerLoseCampaingLevel)
    channel->Subscribe({this, &BattleWinnerCampaing::OnPlayerLoseCampaingLevel});
}

void BattleWinnerCampaing::OnDisable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySePlayerWinCampaingLevel) channel->UnsubscribeAllOf(this);
  for (const Ref<ScriptableEventEmpty>& channel : arraySePlayerLoseCampaingLevel) channel->UnsubscribeAllOf(this);
}

int BattleWinnerCampaing::ComputeExperienceGainedForPlayerWinner() {
  return PlayerDataFromLobby::Instance->GetRewardsTierConfigurationFromCampaingStageSelected().xp;
}

int BattleWinnerCampaing::ComputeSoftCurrencyGainedForWinner() {
  const PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  // Experience has no such test, so a repeated win still earns it while the currency is 0.
  if (lobby.GetDifficultTierConfigurationFromCampaingStageSelected().doneByPlayer) return 0;
  return lobby.GetRewardsTierConfigurationFromCampaingStageSelected().softCurrencyQuantity;
}

int BattleWinnerCampaing::ComputeExperienceGainedForPlayerLoser() {
  // A win worth 55 gives 16.5 here, and so 16 for the loser.
  const float share = static_cast<float>(ComputeExperienceGainedForPlayerWinner()) * 0.3f;
  return static_cast<int>(std::floor(share));
}

void BattleWinnerCampaing::TakeResult(bool won) {
  // Reads and clears the latch in one step, so a loss raised after a win, or the same channel
  // raised twice, changes nothing. PlayerLoseCondition also reads this latch before it arms
  // losing.
  if (!std::exchange(canNotifyBattleWinnerState, false)) return;
  // A surrender, which tears the player's town down, must not read as the loss of his town centre.
  PlayerLoseCondition::SetCanExecutePlayerLose(false);
  if (ResourcesUI::Instance) ResourcesUI::Instance->PlayerBattleIsOver();
  PlayerDataFromBattleCampaing& result = *PlayerDataFromBattleCampaing::Instance;
  result.ComeFromCampaingBattle(true);
  if (won) {
    result.ExperienceGainedInBattle(ComputeExperienceGainedForPlayerWinner());
    result.SoftCurrencyGainedInBattle(ComputeSoftCurrencyGainedForWinner());
    result.PlayerWinnerStage(true);
    if (PanelBattleWinnerCampaing::Instance)
      StartSequence(CouOpenAfterConversation(Ref<Panel>(&*PanelBattleWinnerCampaing::Instance)));
  } else {
    result.ExperienceGainedInBattle(ComputeExperienceGainedForPlayerLoser());
    if (PanelBattleLoserCampaing::Instance)
      StartSequence(CouOpenAfterConversation(Ref<Panel>(&*PanelBattleLoserCampaing::Instance)));
  }
  // The second counts from the result, not from the panel: during a long conversation the server
  // closes before the panel opens.
  StartSequence(CloseServer());
}

Sequence BattleWinnerCampaing::CouOpenAfterConversation(Ref<Panel> panel) {
  co_await Until([] { return !*Conversation::actualConversationTextPopup; });
  // The wait may last many frames, so the panel is tested again after it.
  if (panel) panel->OpenPanel();
}

Sequence BattleWinnerCampaing::CloseServer() {
  co_await Seconds(1);
  if (SetupConnectionTransport::Instance) SetupConnectionTransport::Instance->CloseServer();
}

void PanelBattleWinnerCampaing::ButtonGoToLobby() {
  ClosePanel();
  ScenesLoader::Instance->LoadSceneLobby();
}

void PanelBattleLoserCampaing::SetMessageDefeatRason(std::string text) { textDefeatRason->SetText(std::move(text)); }

// Gives an empty string when no label is assigned.
std::string PanelBattleLoserCampaing::DefeatRason() const { return textDefeatRason ? textDefeatRason->Text() : ""; }

void PanelBattleLoserCampaing::ButtonBackToLobby() { ScenesLoader::Instance->LoadSceneLobby(); }

}  // namespace varnokast
