/*
 * Builds a row for each objective of the selected stage and shows how many are done. A row
 * subscribes to its objective's channels in Setup; when one is raised, the row ticks itself and
 * asks the list to count again. The row gives its subscriptions up when it is destroyed.
 */
#include "game/campaign/objectives/panel_list_objectives_campaign_stage.h"

#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/objectives/objective_text.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelObjectiveCampaignStage::Setup(Ref<SOObjectiveCampaingStage> objective,
                                        Ref<PanelListObjectivesCampaignStage> list) {
  // Stored first: the parameter is empty after the move, and the lines below and OnDestroy read
  // the member.
  soObjectiveCampaingStage = std::move(objective);
  refPanelListObjectivesCampaignStage = std::move(list);
  if (textObjectiveDescription) ShowObjective(*textObjectiveDescription, soObjectiveCampaingStage, *this);
  for (const Ref<ScriptableEventEmpty>& channel : soObjectiveCampaingStage->arraySeThatCompleteObjective) {
    if (channel) channel->Subscribe({this, &PanelObjectiveCampaignStage::OnObjectiveCompleted});
  }
}

void PanelObjectiveCampaignStage::OnDestroy() {
  // A row destroyed before Setup has no objective and nothing to give up.
  if (!soObjectiveCampaingStage) return;
  for (const Ref<ScriptableEventEmpty>& channel : soObjectiveCampaingStage->arraySeThatCompleteObjective) {
    if (channel) channel->Unsubscribe({this, &PanelObjectiveCampaignStage::OnObjectiveCompleted});
  }
}

void PanelObjectiveCampaignStage::OnObjectiveCompleted() {
  if (goCompleted) goCompleted->SetActive(true);
  // Set before the list is told, or the count would miss this row. A second raise changes nothing,
  // as the list counts flags and does not add one.
  completed = true;
  if (refPanelListObjectivesCampaignStage) refPanelListObjectivesCampaignStage->UpdateQuantityObjectivesCompleted();
}

void PanelListObjectivesCampaignStage::CreateListObjectivesLevelCampaing() {
  const Ref<SOCampaingStage>& stage = PlayerDataFromLobby::Instance->soCampaingStageSelected;
  if (stage && prefabPanelObjectiveCampaignStage) {
    for (const Ref<SOObjectiveCampaingStage>& objective : stage->arraySoObjectivesCampaingStage) {
      PanelObjectiveCampaignStage& row = Instantiate(
          prefabPanelObjectiveCampaignStage, {.parent = transformContainerObjectivesLevelCampaing, .active = true});
      row.Setup(objective, *this);
      listPanelObjectiveLevelCampaings.emplace_back(row);
    }
  }
  // Runs without a stage as well; a list with no rows then shows "0/0".
  UpdateQuantityObjectivesCompleted();
}

void PanelListObjectivesCampaignStage::UpdateQuantityObjectivesCompleted() {
  // A row that is gone is not counted as done but stays in the total: two done of five made give
  // "2/5".
  const auto completed =
      std::ranges::count_if(listPanelObjectiveLevelCampaings, [](const auto& row) { return row && row->Completed(); });
  if (textQuantityObjectiveCompleted) {
    textQuantityObjectiveCompleted->SetText(fmt::format("{0}/{1}", completed, listPanelObjectiveLevelCampaings.size()));
  }
}

}  // namespace varnokast
