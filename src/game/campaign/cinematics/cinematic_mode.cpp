/*
 * Switches the stage in and out of cinematic mode and animates the screen that goes with it.
 * CinematicMode raises its event first and then tells the panel, if there is one, to move its
 * borders. The panel keeps their progress in actualTimeAnimationBorders, so either direction
 * continues from where the other stopped. The fade from black and the title run apart from this,
 * started when the panel is enabled.
 */
#include "game/campaign/cinematics/cinematic_mode.h"

#include "game/campaign/conversations/conversation.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/core/log_configurable.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void CinematicMode::EnableCinematicMode(bool argEnableButtonSkip) {
  OnCinematicModeEnabled.Raise();
  if (const Ref<PanelCinematicScreen> screen = PanelCinematicScreen::Instance) {
    screen->EnterModeCinematic(argEnableButtonSkip);
  }
}

void CinematicMode::DisableCinematicMode() {
  OnCinematicModeDisabled.Raise();
  if (const Ref<PanelCinematicScreen> screen = PanelCinematicScreen::Instance) screen->ExitModeCinematic();
}

void PanelCinematicScreen::OnCreate() {
  // A stage opens in cinematic mode: its borders stand where the scene puts them until they first go out.
  actualTimeAnimationBorders = timeAnimationBorders;
  if (rectTransformBorderTop) atBorderTop = rectTransformBorderTop->at;
  if (rectTransformBorderBottom) atBorderBottom = rectTransformBorderBottom->at;
}

void PanelCinematicScreen::EnterModeCinematic(bool argEnableButtonSkip) {
  if (goButtonSkip) goButtonSkip->SetActive(argEnableButtonSkip);
  OnCinematicScreenStart.Raise();
  // Stopped first, because two animations at once would add to and subtract from the same time.
  bordersAnimation.Stop();
  bordersAnimation = StartSequence(CouBorders(true));
  LogConfigurable::LogClientSide("EnterModeCinematic", false);
}

void PanelCinematicScreen::ExitModeCinematic() {
  bordersAnimation.Stop();
  bordersAnimation = StartSequence(CouBorders(false));
  LogConfigurable::LogClientSide("ExitModeCinematic", false);
}

// Ending the conversation leads back through CinematicMode::DisableCinematicMode to
// ExitModeCinematic, so the borders are not moved here.
void PanelCinematicScreen::ButtonSkipConversation() { Conversation::EndActualConversationInmediatly(); }

void PanelCinematicScreen::OnGameReadyToStart() {
  if (textStageTitle) {
    const PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
    if (lobby.soCampaingStageSelected)
      textStageTitle->SetText(lobby.soCampaingStageSelected->localizedCampaingStageName);
  }
  StartSequence(CouFadeIn());
  StartSequence(CouTitle());
}

Sequence PanelCinematicScreen::CouFadeIn() {
  if (!imageScreenInCinematic) co_return;
  co_await Seconds(1);
  for (float time = 0;; time += Time::Delta()) {
    if (!imageScreenInCinematic) co_return;
    imageScreenInCinematic->color = kBlack.WithAlpha(acScreenInCinematic.Evaluate(time / timeAnimationScreenIn));
    // Tested after the colour is set, so the curve is also evaluated at or past its end before the
    // image goes. With the default times that is about 2.5 seconds after the start, 1 of waiting
    // and 1.5 of fading.
    if (time >= timeAnimationScreenIn) break;
    co_await NextFrame();
  }
  Destroy(imageScreenInCinematic->GetObject());
}

Sequence PanelCinematicScreen::CouTitle() {
  if (!textStageTitle) co_return;
  for (float time = 0;; time += Time::Delta()) {
    if (!textStageTitle) co_return;
    textStageTitle->color =
        textStageTitle->color.WithAlpha(acTextStageTitle.Evaluate(time / timeAnimationTextStageTitle));
    if (time >= timeAnimationTextStageTitle) break;
    co_await NextFrame();
  }
  Destroy(textStageTitle->GetObject());
}

Sequence PanelCinematicScreen::CouBorders(bool entering) {
  // Turning back takes only the time already spent: borders that are 0.5 seconds on their way in
  // need 0.5 seconds to go out. The last step may pass 0 or the full time by part of a frame.
  while (entering ? actualTimeAnimationBorders < timeAnimationBorders : actualTimeAnimationBorders > 0) {
    actualTimeAnimationBorders += entering ? Time::Delta() : -Time::Delta();
    PlaceBorders();
    co_await NextFrame();
  }
}

void PanelCinematicScreen::PlaceBorders() {
  const float factor = acBordersEntry.Evaluate(actualTimeAnimationBorders / timeAnimationBorders);
  // Only x is kept from the scene. A factor of 0.25 puts the top border at 125 and the bottom one
  // at -125.
  if (rectTransformBorderTop) rectTransformBorderTop->at = {atBorderTop.x, factor * kBorderTravel};
  if (rectTransformBorderBottom) rectTransformBorderBottom->at = {atBorderBottom.x, -factor * kBorderTravel};
}

}  // namespace varnokast
