/*
 * Fades a hand in at an authored spot and then fires an animator trigger, or fades it out, on
 * request from channels or direct calls. Both fades move the same clock, actualTimeToShow, so one
 * that interrupts the other goes on from the opacity reached. A request to play or stop first ends
 * the running sequences, which keeps two fades from pulling that clock in opposite directions. The
 * hand can also be put on a layer with a camera that renders it to a texture for the canvas.
 */
#include "game/battle_ui/hints/hand_indication_controller.h"

#include "game/battle_ui/hints/hand_indication_controller_in_canvas.h"
#include "game/core/scriptable_event.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace varnokast {

void HandIndicationController::OnCreate() {
  Instance = this;
  SetShowTime(0);
}

std::array<HandIndicationController::Gesture, 6> HandIndicationController::Gestures() const {
  return {{{seHandIndicationPlayIndicationDoubleTap, "DoubleTap"},
           {seHandIndicationPlayIndicationDoubleClick, "DoubleClick"},
           {seHandIndicationPlayIndicationClickHold, "ClickHold"},
           {seHandIndicationPlayIndicationClickSimple, "ClickSimple"},
           {seHandIndicationPresentation, "Presentation"},
           {seHandIndicationDraw, "Draw"}}};
}

Listener<int> HandIndicationController::ListenerFor(const char* trigger) {
  return {this, [this, trigger](int spot) {
            // The move comes before the fade, so a hand that already shows jumps to the new spot
            // at its present opacity.
            MoveToSpot(spot);
            Play(trigger);
          }};
}

void HandIndicationController::OnEnable() {
  // Only the published instance subscribes, so a second hand does not answer the same channels.
  if (Instance.Get() != this) return;
  for (const auto& [channel, trigger] : Gestures()) channel->Subscribe(ListenerFor(trigger));
  seHandIndicationStop->Subscribe({this, &HandIndicationController::StopIndication});
}

void HandIndicationController::OnDisable() {
  for (const auto& [channel, trigger] : Gestures()) channel->Unsubscribe(ListenerFor(trigger));
  seHandIndicationStop->Unsubscribe({this, &HandIndicationController::StopIndication});
}

void HandIndicationController::OnUpdate() {
  // Points the hand's forward axis away from the camera. While this is on, it replaces the
  // rotation that MoveToSpot took from the spot.
  if (EnableCameraOrientation) GetObject().SetRotation(LookRotation(Position() - Camera::Main()->Position()));
}

void HandIndicationController::MoveToSpot(int spot) {
  // The index must lie within the authored spots: at() throws for any other, before the hand has
  // moved.
  const WrapperHandIndicationPosition& place = arrayWrapperHandIndicationPosition.at(spot);
  GetObject().SetPosition(place.position);
  GetObject().SetRotation(place.rotation);
}

void HandIndicationController::Play(std::string trigger) {
  StopAllSequences();
  StartSequence(CouStartIndication(std::move(trigger)));
}

void HandIndicationController::StopIndication() {
  StopAllSequences();
  StartSequence(CouStopIndication());
}

Sequence HandIndicationController::CouStartIndication(std::string trigger) {
  // Leaves the gesture that was playing, so the new trigger fires from this state. With the clock
  // already full the loop is skipped and the trigger follows at once.
  animator->JumpTo("Idle");
  while (actualTimeToShow < timeToShow) {
    SetShowTime(actualTimeToShow + Time::Delta());
    co_await NextFrame();
  }
  animator->SetTrigger(trigger);
}

Sequence HandIndicationController::CouStopIndication() {
  while (actualTimeToShow > 0) {
    SetShowTime(actualTimeToShow - Time::Delta());
    co_await NextFrame();
  }
}

void HandIndicationController::SetShowTime(float seconds) {
  // The clamp makes both fades end exactly on their limit: with timeToShow at 1, 0.99 plus a frame
  // of 0.03 gives 1, and the fade-in loop stops.
  actualTimeToShow = std::clamp(seconds, 0.0f, timeToShow);
  const float opacity = acHandAlphaToShow.Evaluate(actualTimeToShow / timeToShow);
  refRenderer->material->properties["_AlphaGlobal"] = opacity;
  refRenderer->SetEnabled(opacity > 0);
}

void HandIndicationController::ChangeHandIndicationToCanvas(int spot) {
  constexpr Vec2i kPictureSize{512, 512};
  MoveToSpot(spot);
  const Layer own = Layer::Named("HandIndication");
  refRenderer->GetObject().SetLayer(own);
  // A camera from an earlier call is reused, so calling again just moves the hand.
  if (cameraRenderHandIndicationOnCanvas) return;

  SceneObject& eye = SceneObject::Create("CameraHandIndicationOnCanvas");
  eye.SetLocalPosition({0, 108, 0});
  eye.SetLocalRotation(Euler({90, 0, 0}));
  cameraRenderHandIndicationOnCanvas = eye.AddComponent<Camera>([&](Camera& camera) {
    camera.layers = own;
    camera.background = kClear;
    camera.target = std::make_shared<RenderTarget>(kPictureSize);
  });
}

void HandIndicationController::ChangeHandIndicationToWorld() {
  if (cameraRenderHandIndicationOnCanvas) DestroyImmediate(cameraRenderHandIndicationOnCanvas->GetObject());
  refRenderer->GetObject().SetLayer({});
  // The canvas gives up its sprite too, because the camera that filled it has been destroyed.
  HandIndicationControllerInCanvas::Instance->ActivateHandIndicationInCanvas(false, {}, 0);
}

std::shared_ptr<RenderTarget> HandIndicationController::RenderTextureHandIndicationOnCanvas() const {
  return cameraRenderHandIndicationOnCanvas ? cameraRenderHandIndicationOnCanvas->target : nullptr;
}

}  // namespace varnokast
