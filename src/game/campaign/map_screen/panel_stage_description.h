#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class ContainerMissionTierSelection;
class ObjectiveCampaingStage;
class SOCampaingStage;
class UiText;

/// The stage selected on the map: its story, its objectives, and a button for each difficulty tier.
class PanelStageDescription : public PanelUI<PanelStageDescription> {
 public:
  void SetupSoCampaingBotLevel(SOCampaingStage& stage);
  void ButtonDificultTier(int argIndexButton);

  /// Tiers 0 and 1 are always open; a later one once the tier before it is won.
  static bool CheckIfTierCanBeEnabled(const SOCampaingStage& stage, int argIndexTier);

 private:
  Ref<UiText> textMissionName;
  Ref<UiText> textMissionDescription;
  Ref<SOCampaingStage> soCampaingStage;
  Ref<ObjectiveCampaingStage> prefabObjectiveCampaingStage;
  Ref<SceneObject> transformContainerStageObjectives;  ///< its first child is a heading that stays
  std::vector<Ref<ContainerMissionTierSelection>> arrayContainerMissionTierSelections;
  LocalizedText localizedStringFinishTierFirst{"campaign.finish_tier_first"};  ///< {0}: the tier before

  AUTHORED(PanelStageDescription, PanelUI,
           (textMissionName, textMissionDescription, prefabObjectiveCampaingStage, transformContainerStageObjectives,
            arrayContainerMissionTierSelections, localizedStringFinishTierFirst, ButtonDificultTier))
};

}  // namespace varnokast
