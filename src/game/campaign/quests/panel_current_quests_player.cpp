/*
 * Fills the quest panel from the player's cloud record. Each time the panel is enabled it reads
 * the record, empties the five containers and makes a row for each quest; the row then looks its
 * quest up by id for the texts and works out its own progress. Nothing here listens for changes to
 * the record, so a change shows at the next enabling or the next call of SetupCurrentQuestPlayers.
 * The tab toggles only reset the scrolling.
 */
#include "game/campaign/quests/panel_current_quests_player.h"

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/campaign/quests/dictionary_so_quest.h"
#include "platform/ui/controls/ui_scroll.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelQuest::Setup(const WrapperQuest& argWrapperQuest) {
  wrapperQuest = argWrapperQuest;
  const Ref<SOQuest> quest = DictionarySOQuest::Instance->Item(wrapperQuest.questId);
  // A quest that this version does not know yet still shows its progress.
  textQuestName->SetPlainText(quest ? quest->QuestName() : fmt::format("#{}", wrapperQuest.questId));
  textQuestDescription->SetPlainText(quest ? quest->QuestDescription() : "");
  const uint16_t goal = wrapperQuest.GetCurrentGoal();
  textProgress->SetPlainText(fmt::format("{}/{}", wrapperQuest.currentProgress, goal));
  // The slider takes the share of the current goal: 30 of 120 gives 0.25. The cast makes this a
  // float division, and a goal of 0 gives an empty bar instead of a division by zero.
  slider->SetValueWithoutNotice(goal == 0 ? 0 : static_cast<float>(wrapperQuest.currentProgress) / goal);
}

void PanelCurrentQuestsPlayer::OnEnable() {
  const WrapperPlayerCloudData* record = PlayerCloudDataManager::Instance->Record();
  if (goNoQuests) goNoQuests->SetActive(!record);
  // Without a record the lists are set up empty, which still clears the rows of an earlier
  // opening.
  SetupCurrentQuestPlayers(record ? record->wrapperCurrentQuestsPlayer : WrapperCurrentQuestsPlayer{});
}

void PanelCurrentQuestsPlayer::SetupCurrentQuestPlayers(
    const WrapperCurrentQuestsPlayer& argWrapperCurrentQuestsPlayer) {
  // The pointers borrow the argument's lists, and the argument may be a temporary, so they must
  // not be kept beyond this call.
  const std::pair<const std::vector<WrapperQuest>*, Ref<UiScroll>> lists[] = {
      {&argWrapperCurrentQuestsPlayer.listWrapperQuestsDaily, scrollRectContainerQuestsDaily},
      {&argWrapperCurrentQuestsPlayer.listWrapperQuestsWeekly, scrollRectContainerQuestsWeekly},
      {&argWrapperCurrentQuestsPlayer.listWrapperQuestsMonthly, scrollRectContainerQuestsMonthly},
      {&argWrapperCurrentQuestsPlayer.listWrapperQuestsSeason, scrollRectContainerQuestsSeason},
      {&argWrapperCurrentQuestsPlayer.listWrapperQuestsChallenge, scrollRectContainerQuestsChallenge}};
  for (const auto& [quests, scroll] : lists) SetupCurrentQuestFromList(*quests, scroll->content->GetObject());
}

void PanelCurrentQuestsPlayer::SetupCurrentQuestFromList(
    const std::vector<WrapperQuest>& argListWrapperCurrentQuestPlayer, SceneObject& argTransformContainerQuests) {
  // The loop ends only because each child leaves the list at once; with a deferred destruction it
  // would never finish.
  while (!argTransformContainerQuests.Children().empty()) {
    DestroyImmediate(argTransformContainerQuests.Children().back());
  }
  for (const WrapperQuest& quest : argListWrapperCurrentQuestPlayer) {
    Instantiate(prefabPanelQuest, {.parent = argTransformContainerQuests, .active = true}).Setup(quest);
  }
}

Sequence PanelCurrentQuestsPlayer::CouResetScrolls() {
  co_await NextFrame();
  co_await EndOfFrame();
  for (const Ref<UiScroll>& scroll :
       {scrollRectContainerQuestsDaily, scrollRectContainerQuestsWeekly, scrollRectContainerQuestsMonthly,
        scrollRectContainerQuestsSeason, scrollRectContainerQuestsChallenge}) {
    // All five lists are reset, whichever tab was toggled. Only the vertical fraction changes and
    // the horizontal one is kept.
    scroll->SetFraction({scroll->Fraction().x, 0});
  }
}

}  // namespace varnokast
