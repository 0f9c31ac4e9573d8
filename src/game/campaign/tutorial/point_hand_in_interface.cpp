/*
 * Moves the hint hand between world and canvas as the element that a subclass reports appears and
 * vanishes.
 */
#include "game/campaign/tutorial/point_hand_in_interface.h"

#include "game/battle_ui/hints/hand_indication_controller.h"
#include "game/battle_ui/hints/hand_indication_controller_in_canvas.h"
#include "game/buildings/panel/container_building_selected_ui.h"

namespace varnokast {

void PointHandInInterface::OnUpdate() {
  if (!ContainerBuildingSelectedUI::SingletonExist() || !HandIndicationController::Instance) return;
  HandIndicationController& hand = *HandIndicationController::Instance;
  const std::optional<Vec3> element = ElementShown();
  // The hand switches only when the answer differs from the last update's, so the gesture is not
  // restarted in each one.
  if (element && !handInInterface) {
    hand.ChangeHandIndicationToCanvas(spotInInterface);
    hand.PlayIndicationClickHold();
  } else if (!element && handInInterface) {
    hand.ChangeHandIndicationToWorld();
    seHandIndicationInWorld->ExecuteEvent(spot);
  }
  handInInterface = element.has_value();
  // Repeated in each update, so the hand follows an element that moves.
  if (element)
    HandIndicationControllerInCanvas::Instance->ActivateHandIndicationInCanvas(true, *element, rotationOverElement);
}

void PointHandInInterface::OnDisable() {
  // Clearing the flag lets the next enabling start from the world again.
  if (std::exchange(handInInterface, false) && HandIndicationController::Instance)
    HandIndicationController::Instance->ChangeHandIndicationToWorld();
}

}  // namespace varnokast
