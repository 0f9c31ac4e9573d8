#pragma once

#include "game/account/records/wrapper_quest.h"
#include "game/core/panels/panel_ui.h"

namespace varnokast {

class UiScroll;
class UiSlider;
class UiText;

/// One quest of the player's: its name, what it asks and how far he has come.
class PanelQuest : public Component {
 public:
  void Setup(const WrapperQuest& argWrapperQuest);
  /// How rewards are claimed is not settled: the services pay each tier as it is reached.
  void OnButtonClaimReward() {}

 private:
  Ref<UiSlider> slider;
  Ref<UiText> textQuestName;
  Ref<UiText> textQuestDescription;
  Ref<UiText> textProgress;
  WrapperQuest wrapperQuest;

  AUTHORED(PanelQuest, Component, (slider, textQuestName, textQuestDescription, textProgress, OnButtonClaimReward))
};

/// The player's current quests, a tab for each of the five lists.
class PanelCurrentQuestsPlayer : public PanelUI<PanelCurrentQuestsPlayer> {
 public:
  void SetupCurrentQuestPlayers(const WrapperCurrentQuestsPlayer& argWrapperCurrentQuestsPlayer);
  void SetupCurrentQuestFromList(const std::vector<WrapperQuest>& argListWrapperCurrentQuestPlayer,
                                 SceneObject& argTransformContainerQuests);

  void OnToggleQuestDaily() { StartSequence(CouResetScrolls()); }
  void OnToggleQuestsWeekly() { StartSequence(CouResetScrolls()); }
  void OnToggleQuestsMonthly() { StartSequence(CouResetScrolls()); }
  void OnToggleQuestsSeason() { StartSequence(CouResetScrolls()); }
  void OnToggleQuestsChallenge() { StartSequence(CouResetScrolls()); }

 private:
  void OnEnable() override;
  Sequence CouResetScrolls();

  Ref<PanelQuest> prefabPanelQuest;
  Ref<UiScroll> scrollRectContainerQuestsDaily;
  Ref<UiScroll> scrollRectContainerQuestsWeekly;
  Ref<UiScroll> scrollRectContainerQuestsMonthly;
  Ref<UiScroll> scrollRectContainerQuestsSeason;
  Ref<UiScroll> scrollRectContainerQuestsChallenge;
  /// Shown in place of the lists while the player has no record at all.
  Ref<SceneObject> goNoQuests;

  AUTHORED(PanelCurrentQuestsPlayer, PanelUI,
           (prefabPanelQuest, scrollRectContainerQuestsDaily, scrollRectContainerQuestsWeekly,
            scrollRectContainerQuestsMonthly, scrollRectContainerQuestsSeason, scrollRectContainerQuestsChallenge,
            goNoQuests, OnToggleQuestDaily, OnToggleQuestsWeekly, OnToggleQuestsMonthly, OnToggleQuestsSeason,
            OnToggleQuestsChallenge))
};

}  // namespace varnokast
