#include "game/campaign/tutorial/point_hand_at_unit_button.h"

#include "game/battle_ui/hints/hand_indication_controller.h"
#include "game/battle_ui/hints/hand_indication_controller_in_canvas.h"
#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/panel/container_building_selected_ui.h"

namespace varnokast {

bool PointHandAtUnitButton::ButtonShown() const {
  const ContainerBuildingSelectedUI& panel = *ContainerBuildingSelectedUI::Instance;
  const Ref<Building> selected = panel.BuildingSelected();
  return selected && selected->SoBuildingTypeId() == soBuildingType->id && panel.HasUnitBattleButton(0);
}

void PointHandAtUnitButton::OnUpdate() {
  if (!ContainerBuildingSelectedUI::SingletonExist() || !HandIndicationController::Instance) return;
  HandIndicationController& hand = *HandIndicationController::Instance;
  const bool shown = ButtonShown();
  if (shown && !handInInterface) {
    hand.ChangeHandIndicationToCanvas(spotInInterface);
    hand.PlayIndicationClickHold();
  } else if (!shown && handInInterface) {
    hand.ChangeHandIndicationToWorld();
    seHandIndicationPlayIndicationClickSimple->ExecuteEvent(spot);
  }
  handInInterface = shown;
  if (shown) {
    HandIndicationControllerInCanvas::Instance->ActivateHandIndicationInCanvas(
        true, ContainerBuildingSelectedUI::Instance->GetRectTransformPositionOfUnitBattleButton(0), rotationOverButton);
  }
}

void PointHandAtUnitButton::OnDisable() {
  if (std::exchange(handInInterface, false) && HandIndicationController::Instance)
    HandIndicationController::Instance->ChangeHandIndicationToWorld();
}

}  // namespace varnokast
