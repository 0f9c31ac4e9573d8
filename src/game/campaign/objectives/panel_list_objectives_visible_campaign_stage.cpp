/*
 * Shows the objectives of the current step as rows that open, close and, once done, tick
 * themselves off and vanish. The list holds the step and the open state and passes them to the
 * rows; a press on a row goes back to the list, which turns the rows together. Opening counts a
 * row's clock, `actualTimeAnimationOpenClose`, up and closing counts it down, so a change halfway
 * goes on from where it stands. Completion clears `canInteract`, and from then on the row ignores
 * presses and orders to open or close.
 */
#include "game/campaign/objectives/panel_list_objectives_visible_campaign_stage.h"

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/objectives/objective_text.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelObjectiveVisibleCampaignStage::OnCreate() { rectTransform = GetComponent<UiRect>(); }

void PanelObjectiveVisibleCampaignStage::Setup(Ref<SOObjectiveCampaingStage> objective) {
  soObjectiveCampaingStage = std::move(objective);
  if (textObjectiveDescription) ShowObjective(*textObjectiveDescription, soObjectiveCampaingStage, *this);
  for (const Ref<ScriptableEventEmpty>& channel : soObjectiveCampaingStage->arraySeThatCompleteObjective) {
    if (channel) channel->Subscribe({this, &PanelObjectiveVisibleCampaignStage::OnObjectiveCompleted});
  }
  // Comes after subscribing: a row of another step is hidden here, yet it can still be completed
  // while hidden.
  UpdateIndexToShowVisibility();
}

void PanelObjectiveVisibleCampaignStage::OnDestroy() {
  if (!soObjectiveCampaingStage) return;
  for (const Ref<ScriptableEventEmpty>& channel : soObjectiveCampaingStage->arraySeThatCompleteObjective) {
    if (channel) channel->Unsubscribe({this, &PanelObjectiveVisibleCampaignStage::OnObjectiveCompleted});
  }
}

void PanelObjectiveVisibleCampaignStage::UpdateIndexToShowVisibility() {
  const Ref<PanelListObjectivesVisibleCampaignStage> list = PanelListObjectivesVisibleCampaignStage::Instance;
  if (!list || !soObjectiveCampaingStage) return;
  // The step must match exactly: at step 1, a row of step 0 is hidden even if it is not done.
  const bool shown = soObjectiveCampaingStage->indexToShowVisibility == list->ActualIndexToShowVisibilityObjectives();
  GetObject().SetActive(shown);
  // One done while it was hidden is ticked off as soon as it can be seen.
  if (shown && !canInteract) animation = StartSequence(CouCompleted());
}

void PanelObjectiveVisibleCampaignStage::OpenStatus(bool opened) {
  // A completed row is left alone, because stopping its sequence would keep it from destroying
  // itself.
  if (!canInteract || !GetObject().IsActive()) return;
  // Opening and closing move the same clock in opposite directions, so the one that runs must stop
  // first.
  animation.Stop();
  animation = StartSequence(opened ? CouOpen(false) : CouClose());
}

void PanelObjectiveVisibleCampaignStage::ButtonPress() {
  if (!canInteract) return;
  // The row does not turn itself: the list flips the shared state and gives it to each row.
  if (const Ref<PanelListObjectivesVisibleCampaignStage> list = PanelListObjectivesVisibleCampaignStage::Instance) {
    list->ButtonOpenCloseObjetives();
  }
}

void PanelObjectiveVisibleCampaignStage::OnObjectiveCompleted() {
  // Just the first raise counts; another channel of the same objective does not start the tick
  // again.
  if (!canInteract) return;
  canInteract = false;
  animation.Stop();
  animation = StartSequence(CouCompleted());
}

// The width comes from the caller but the fading from the clock, so the clock must be moved before
// this is called. Halfway through, the background has alpha 0.4; it ends at 0.8, while the text
// follows its own curve.
void PanelObjectiveVisibleCampaignStage::Look(float width) {
  const float progress = actualTimeAnimationOpenClose / timeAnimationOpenClose;
  if (rectTransform) rectTransform->width = width;
  if (textObjectiveDescription) {
    textObjectiveDescription->color =
        textObjectiveDescription->color.WithAlpha(acAnimationTextOpenClose.Evaluate(progress));
  }
  if (imageBackground) imageBackground->color = imageBackground->color.WithAlpha(progress * 0.8f);
}

Sequence PanelObjectiveVisibleCampaignStage::CouOpen(bool removeAtEnd) {
  while (actualTimeAnimationOpenClose < timeAnimationOpenClose) {
    // The clock is held at the full length: of 0.5 seconds, 0.49 and a frame of 0.02 make 0.5, not
    // 0.51. The last pass thus draws exactly the end of the curve.
    actualTimeAnimationOpenClose = std::min(actualTimeAnimationOpenClose + Time::Delta(), timeAnimationOpenClose);
    Look(acAnimationOpenClose.Evaluate(actualTimeAnimationOpenClose / timeAnimationOpenClose) * kOpenWidth);
    co_await NextFrame();
  }
  if (removeAtEnd) {
    co_await Seconds(2);
    Destroy(GetObject());
  }
}

Sequence PanelObjectiveVisibleCampaignStage::CouClose() {
  while (actualTimeAnimationOpenClose > 0) {
    actualTimeAnimationOpenClose = std::max(actualTimeAnimationOpenClose - Time::Delta(), 0.0f);
    // Runs the opening curve backwards, but the width stops at kClosedWidth even where the curve
    // gives less.
    Look(std::max(acAnimationOpenClose.Evaluate(actualTimeAnimationOpenClose / timeAnimationOpenClose) * kOpenWidth,
                  kClosedWidth));
    co_await NextFrame();
  }
}

Sequence PanelObjectiveVisibleCampaignStage::CouCompleted() {
  while (actualTimeAnimationOpenClose < timeAnimationOpenClose) {
    actualTimeAnimationOpenClose = std::min(actualTimeAnimationOpenClose + Time::Delta(), timeAnimationOpenClose);
    Look(acAnimationOpenClose.Evaluate(actualTimeAnimationOpenClose / timeAnimationOpenClose) * kCompletedWidth);
    co_await NextFrame();
  }
  // A row that was already open skips the loop, so its width is set here, from kOpenWidth to
  // kCompletedWidth in one go.
  Look(acAnimationOpenClose.Evaluate(1) * kCompletedWidth);
  if (goCompleted) {
    goCompleted->SetActive(true);
    if (const Ref<CanvasSoundManager> sounds = CanvasSoundManager::Instance) {
      sounds->PlayCanvasSound(soundContainerObjectiveCompleted);
    }
    // The sequence waits for the punch to end, and then a second more, before the row goes.
    co_await PunchScale(*goCompleted, 0.5f, 0.15f, 3, 1);
  }
  co_await Seconds(1);
  // OnDestroy then drops the subscriptions. The list keeps its entry, which is why its loops test
  // each row.
  Destroy(GetObject());
}

void PanelListObjectivesVisibleCampaignStage::OnEnable() {
  if (seInitialStageConversationEnds) {
    seInitialStageConversationEnds->Subscribe(
        {this, &PanelListObjectivesVisibleCampaignStage::OnInitialStageConversationEnds});
  }
  if (seUpdateActualIndexToShowVisibilityCampaignObjectivesToNext) {
    seUpdateActualIndexToShowVisibilityCampaignObjectivesToNext->Subscribe(
        {this, &PanelListObjectivesVisibleCampaignStage::UpdateActualIndexToShowVisibilityCampaignObjectivesToNext});
  }
}

// Mirrors OnEnable: each channel is given up with the same object and method it was subscribed
// with.
void PanelListObjectivesVisibleCampaignStage::OnDisable() {
  if (seInitialStageConversationEnds) {
    seInitialStageConversationEnds->Unsubscribe(
        {this, &PanelListObjectivesVisibleCampaignStage::OnInitialStageConversationEnds});
  }
  if (seUpdateActualIndexToShowVisibilityCampaignObjectivesToNext) {
    seUpdateActualIndexToShowVisibilityCampaignObjectivesToNext->Unsubscribe(
        {this, &PanelListObjectivesVisibleCampaignStage::UpdateActualIndexToShowVisibilityCampaignObjectivesToNext});
  }
}

void PanelListObjectivesVisibleCampaignStage::CreateListObjectivesLevelCampaing() {
  const Ref<SOCampaingStage>& stage = PlayerDataFromLobby::Instance->soCampaingStageSelected;
  if (stage && prefabPanelObjectiveVisibleCampaignStage) {
    for (const Ref<SOObjectiveCampaingStage>& objective : stage->arraySoObjectivesCampaingStage) {
      PanelObjectiveVisibleCampaignStage& row =
          Instantiate(prefabPanelObjectiveVisibleCampaignStage, {.parent = GetObject(), .active = true});
      // Setup reads the current step through the list's Instance, so rows of other steps are
      // hidden at once.
      row.Setup(objective);
      listPanelObjectiveVisibleCampaignStageCreated.emplace_back(row);
    }
  }
  // The rows are told to close at first; the end of the conversation opens them.
  objectivesOpened = false;
  OpenClosePanelsObjectivesVisible();
}

void PanelListObjectivesVisibleCampaignStage::OnInitialStageConversationEnds() {
  // Set and not flipped, so the rows end up open even if the player has already opened them.
  objectivesOpened = true;
  OpenClosePanelsObjectivesVisible();
}

void PanelListObjectivesVisibleCampaignStage::ButtonOpenCloseObjetives() {
  objectivesOpened = !objectivesOpened;
  OpenClosePanelsObjectivesVisible();
}

void PanelListObjectivesVisibleCampaignStage::OpenClosePanelsObjectivesVisible() {
  for (const Ref<PanelObjectiveVisibleCampaignStage>& row : listPanelObjectiveVisibleCampaignStageCreated) {
    if (row) row->OpenStatus(objectivesOpened);
  }
}

void PanelListObjectivesVisibleCampaignStage::UpdateActualIndexToShowVisibilityCampaignObjectivesToNext() {
  // Each signal starts its own sequence, so two in quick succession move the step on by two.
  StartSequence(CouNextStep());
}

Sequence PanelListObjectivesVisibleCampaignStage::CouNextStep() {
  co_await Seconds(1);
  // The sum is an int and is brought back to a byte: after 255 comes 0.
  actualIndexToShowVisibilityObjectives = Wrap<uint8_t>(actualIndexToShowVisibilityObjectives + 1);
  objectivesOpened = true;
  for (const Ref<PanelObjectiveVisibleCampaignStage>& row : listPanelObjectiveVisibleCampaignStageCreated) {
    // Visibility comes before the opening below, since OpenStatus passes over inactive rows and
    // the new step's rows would stay closed.
    if (row) row->UpdateIndexToShowVisibility();
  }
  OpenClosePanelsObjectivesVisible();
}

}  // namespace varnokast
