/*
 * Plays the opening as three sequences awaited in turn: presentation, camera swoop, then pointing
 * at a button. The scene starts it with InitSequence and releases the last part through
 * SetIndexSequence. OnDisable undoes the camera height and the hand's mode wherever the sequence
 * was.
 */
#include "game/campaign/tutorial/main_tutorial_sequence.h"

#include "game/battle_ui/hints/hand_indication_controller.h"
#include "game/battle_ui/hints/hand_indication_controller_in_canvas.h"
#include "game/buildings/panel/container_building_selected_ui.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/fog_of_war/fog_war_setup.h"

namespace varnokast {
namespace {

constexpr float kPresentationHeight = 24;  ///< metres above the camera's place
constexpr float kPresentationSeconds = 8;
constexpr int kSpotPresentation = 0;
constexpr int kSpotInInterface = 9;
constexpr int kIndexPointAtVillagerButton = 2;
constexpr float kHandRotationOverButton = 135;  ///< degrees

}  // namespace

void MainTutorialSequence::LookAtHeight(float metres) {
  CameraMovement& camera = *CameraMovement::Instance;
  camera.LookAtWorldPosition(camera.Position() + kUp * metres);
}

void MainTutorialSequence::OnDisable() {
  if (CameraMovement::Instance) LookAtHeight(0);
  // The hand is given back only if this component took it, and clearing the flag keeps a second
  // switch-off from doing it again.
  if (std::exchange(handInInterface, false) && HandIndicationController::Instance) {
    HandIndicationController::Instance->ChangeHandIndicationToWorld();
  }
}

Sequence MainTutorialSequence::CouInitSequence() {
  co_await CouHandPresentation();
  co_await CouCameraEntryPoint();
  // This last part loops without end, so nothing placed after it would run.
  co_await CouPointAtVillagerButton();
}

Sequence MainTutorialSequence::CouHandPresentation() {
  FogWarSetup::Instance->CleanFogWarToPartial();
  LookAtHeight(kPresentationHeight);
  seHandIndicationPresentation->ExecuteEvent(kSpotPresentation);
  co_await Seconds(kPresentationSeconds);
  OnHandGodPresentationEnds.Raise();
}

Sequence MainTutorialSequence::CouCameraEntryPoint() {
  HandIndicationController::Instance->StopIndication();
  for (float elapsed = 0; elapsed < timeToAnimateCameraInEntryPoint;) {
    // Capped at the full time, so the last step evaluates the curve at exactly 0.
    elapsed = std::min(elapsed + Time::Delta(), timeToAnimateCameraInEntryPoint);
    // The curve is read backwards, from 1 to 0. With a linear curve and 3 seconds, 0.75 seconds in
    // gives 24 * 0.75, or 18 metres.
    LookAtHeight(kPresentationHeight *
                 acCameraEnimationEntryPoint.Evaluate(1 - elapsed / timeToAnimateCameraInEntryPoint));
    co_await NextFrame();
  }
  OnSequenceCameraEntryPointEnds.Raise();
}

Sequence MainTutorialSequence::CouPointAtVillagerButton() {
  // Passes only at exactly 2, so the scene has to keep the index there until the hand has moved.
  co_await Until([this] { return actualIndexSequence == kIndexPointAtVillagerButton; });
  HandIndicationController& hand = *HandIndicationController::Instance;
  hand.ChangeHandIndicationToCanvas(kSpotInInterface);
  handInInterface = true;
  hand.PlayIndicationClickHold();
  while (true) {
    // The hand follows the button, and waits out of sight while the panel offers none.
    const ContainerBuildingSelectedUI& panel = *ContainerBuildingSelectedUI::Instance;
    // The button's position is asked for only when the button exists; otherwise a default position
    // goes with the hidden hand.
    const bool shown = panel.HasUnitBattleButton(0);
    HandIndicationControllerInCanvas::Instance->ActivateHandIndicationInCanvas(
        shown, shown ? panel.GetRectTransformPositionOfUnitBattleButton(0) : Vec3(), kHandRotationOverButton);
    co_await NextFrame();
  }
}

}  // namespace varnokast
