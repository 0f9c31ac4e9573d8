/*
 * Shows the selected stage and starts its battle at the tier the player presses. Setup refills the
 * panel with the texts, a button for each tier and a row for each objective, and opens it last.
 * The enable state it gives each button is what ButtonDificultTier reads later, to load the battle
 * or to name the tier to finish first.
 */
#include "game/campaign/map_screen/panel_stage_description.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/map_screen/container_mission_tier_selection.h"
#include "game/campaign/objectives/objective_campaing_stage.h"
#include "game/core/panels/message_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

bool PanelStageDescription::CheckIfTierCanBeEnabled(const SOCampaingStage& stage, int argIndexTier) {
  if (argIndexTier < 2) return true;
  // Tier 2 looks at tier 1, tier 3 at tier 2. The index must lie within the stage's tiers or one
  // past them, or `at` throws.
  return stage.arrayDifficultTiersConfiguration.at(argIndexTier - 1).doneByPlayer;
}

void PanelStageDescription::SetupSoCampaingBotLevel(SOCampaingStage& stage) {
  soCampaingStage = stage;
  textMissionName->SetText(stage.localizedCampaingStageName);
  textMissionDescription->SetText(stage.localizedCampaingStageDescription);

  // The panel is reused: after a stage with four tiers, one with two would still show buttons 2
  // and 3.
  for (const Ref<ContainerMissionTierSelection>& button : arrayContainerMissionTierSelections) {
    button->GetObject().SetActive(false);
  }
  const std::vector<DifficultTierConfiguration>& tiers = stage.arrayDifficultTiersConfiguration;
  for (size_t tier = 0; tier < tiers.size() && tier < arrayContainerMissionTierSelections.size(); ++tier) {
    ContainerMissionTierSelection& button = *arrayContainerMissionTierSelections[tier];
    button.GetObject().SetActive(true);
    button.SetEnableState(CheckIfTierCanBeEnabled(stage, static_cast<int>(tier)));
    button.SetCompleteState(tiers[tier].doneByPlayer);
    // The link leads to the next tier, so the last tier has none even when won.
    button.SetConnectionState(tiers[tier].doneByPlayer && tier + 1 < tiers.size());
  }

  // The heading stays; the lines of the stage shown before go.
  const std::span<SceneObject* const> shown = transformContainerStageObjectives->Children();
  // A copy, because destroying a child changes the list that the span looks into.
  const std::vector<Ref<SceneObject>> lines(shown.begin(), shown.end());
  for (size_t line = 1; line < lines.size(); ++line) DestroyImmediate(lines[line]);
  for (const Ref<SOObjectiveCampaingStage>& objective : stage.arraySoObjectivesCampaingStage) {
    Instantiate(prefabObjectiveCampaingStage, {.parent = transformContainerStageObjectives, .active = true})
        .Setup(objective);
  }
  OpenPanel();
}

void PanelStageDescription::ButtonDificultTier(int argIndexButton) {
  // A negative index turns into a huge one and fails the range check too.
  const auto index = static_cast<size_t>(argIndexButton);
  if (index >= arrayContainerMissionTierSelections.size()) return;
  if (arrayContainerMissionTierSelections[index]->TierAvaibleToPlay()) {
    PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
    lobby.indexTierDifficultSelected = argIndexButton;
    lobby.battleModeSelected = BattleMode::BattleCampaign;
    GameIsOnline::Instance->SetOfflineMode();
    ScenesLoader::Instance->LoadSceneBattlePreparationLoad();
    return;
  }
  // Tiers 0 and 1 are enabled by Setup, so a locked button has index 2 or more and `index - 1`
  // exists.
  PanelInformation::Instance->ShowInformation(
      localizedStringFinishTierFirst.Format(arrayContainerMissionTierSelections.at(index - 1)->tierName.Get()));
}

}  // namespace varnokast
