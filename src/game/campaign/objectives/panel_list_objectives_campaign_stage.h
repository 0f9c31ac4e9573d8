/*
 * Declares a list of objectives and its rows, which refer to each other: the list holds the rows
 * to count them, and a row holds the list to report that it is done.
 */
#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class PanelListObjectivesCampaignStage;
class SOObjectiveCampaingStage;
class UiText;

/// A row of the stage's full list of objectives, ticked once any of its channels is raised.
class PanelObjectiveCampaignStage : public Component {
 public:
  Ref<UiText> textObjectiveDescription;
  // Given by Setup and not authored, so it is null until then; OnDestroy relies on that.
  Ref<SOObjectiveCampaingStage> soObjectiveCampaingStage;
  // May be left empty; the row then counts as done without a tick.
  Ref<SceneObject> goCompleted;
  // The row sets it to true and does not set it back.
  bool completed = false;
  Ref<PanelListObjectivesCampaignStage> refPanelListObjectivesCampaignStage;

  bool Completed() const { return completed; }
  void Setup(Ref<SOObjectiveCampaingStage> objective, Ref<PanelListObjectivesCampaignStage> list);
  void OnObjectiveCompleted();

 private:
  void OnDestroy() override;

  AUTHORED(PanelObjectiveCampaignStage, Component, (textObjectiveDescription, goCompleted))
};

/// All of the stage's objectives, with how many are done.
class PanelListObjectivesCampaignStage : public PanelUI<PanelListObjectivesCampaignStage> {
 public:
  Ref<SceneObject> transformContainerObjectivesLevelCampaing;
  Ref<PanelObjectiveCampaignStage> prefabPanelObjectiveCampaignStage;
  // One entry for each row made, in the order of the stage's objectives; its size is the total in
  // the count.
  std::vector<Ref<PanelObjectiveCampaignStage>> listPanelObjectiveLevelCampaings;
  Ref<UiText> textQuantityObjectiveCompleted;

  void CreateListObjectivesLevelCampaing();
  void UpdateQuantityObjectivesCompleted();
  void ButtonContinue() { ClosePanel(); }

  AUTHORED(PanelListObjectivesCampaignStage, Panel,
           (transformContainerObjectivesLevelCampaing, prefabPanelObjectiveCampaignStage,
            textQuantityObjectiveCompleted, CreateListObjectivesLevelCampaing, ButtonContinue))
};

}  // namespace varnokast
