#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/base/curve.h"

namespace varnokast {

class SOObjectiveCampaingStage;
class SOSoundContainer;
class UiImage;
class UiText;

/// A row of the objectives that the battle's interface shows: folded to its emblem or unfolded to its text. Once done
/// it widens, is ticked and goes.
class PanelObjectiveVisibleCampaignStage : public Component {
 public:
  static constexpr float kOpenWidth = 700;  ///< points
  static constexpr float kClosedWidth = 80;
  static constexpr float kCompletedWidth = 735;

  Ref<UiText> textObjectiveDescription;
  Ref<SOObjectiveCampaingStage> soObjectiveCampaingStage;
  Ref<SceneObject> goCompleted;
  Ref<SOSoundContainer> soundContainerObjectiveCompleted;
  float timeAnimationOpenClose = 0.25f;  ///< seconds
  float actualTimeAnimationOpenClose = 0;  ///< 0 folded, `timeAnimationOpenClose` unfolded
  Ref<UiImage> imageBackground;
  Curve acAnimationOpenClose;  ///< of the width
  Curve acAnimationTextOpenClose;  ///< of the text's alpha
  Ref<UiRect> rectTransform;
  bool canInteract = true;

  void Setup(Ref<SOObjectiveCampaingStage> objective);
  void OpenStatus(bool opened);
  /// Shows it only in its own step of the stage.
  void UpdateIndexToShowVisibility();
  void OnObjectiveCompleted();
  void ButtonPress();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Sequence CouOpen(bool removeAtEnd);
  Sequence CouClose();
  Sequence CouCompleted();
  void Look(float width);

  SequenceHandle animation;

  AUTHORED(PanelObjectiveVisibleCampaignStage, Component,
           (textObjectiveDescription, goCompleted, soundContainerObjectiveCompleted, timeAnimationOpenClose,
            imageBackground, acAnimationOpenClose, acAnimationTextOpenClose, ButtonPress))
};

/// The objectives of the stage's current step, at the side of the battle. They unfold when the opening conversation
/// ends, and the player may fold them away.
class PanelListObjectivesVisibleCampaignStage : public PanelUI<PanelListObjectivesVisibleCampaignStage> {
 public:
  Ref<PanelObjectiveVisibleCampaignStage> prefabPanelObjectiveVisibleCampaignStage;
  Ref<ScriptableEventEmpty> seInitialStageConversationEnds;
  Ref<ScriptableEventEmpty> seUpdateActualIndexToShowVisibilityCampaignObjectivesToNext;
  bool objectivesOpened = false;
  uint8_t actualIndexToShowVisibilityObjectives = 0;
  std::vector<Ref<PanelObjectiveVisibleCampaignStage>> listPanelObjectiveVisibleCampaignStageCreated;

  uint8_t ActualIndexToShowVisibilityObjectives() const { return actualIndexToShowVisibilityObjectives; }
  void CreateListObjectivesLevelCampaing();
  void ButtonOpenCloseObjetives();
  void UpdateActualIndexToShowVisibilityCampaignObjectivesToNext();
  void OnInitialStageConversationEnds();
  void OpenClosePanelsObjectivesVisible();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouNextStep();

  AUTHORED(PanelListObjectivesVisibleCampaignStage, Panel,
           (prefabPanelObjectiveVisibleCampaignStage, seInitialStageConversationEnds,
            seUpdateActualIndexToShowVisibilityCampaignObjectivesToNext, CreateListObjectivesLevelCampaing,
            ButtonOpenCloseObjetives))
};

}  // namespace varnokast
