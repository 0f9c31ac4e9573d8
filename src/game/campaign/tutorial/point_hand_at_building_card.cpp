/*
 * Looks for the active build-menu card of one building and gives its place on the canvas to
 * PointHandInInterface, which asks again in each update.
 */
#include "game/campaign/tutorial/point_hand_at_building_card.h"

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/menu/button_create_building_ui.h"
#include "game/buildings/panel/container_building_selected_ui.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {

std::optional<Vec3> PointHandAtBuildingCard::ElementShown() const {
  for (const Ref<ButtonCreateBuildingUI>& card : FindAllByType<ButtonCreateBuildingUI>()) {
    // Hidden cards are skipped, so closing the menu yields nothing.
    if (card->IsActiveAndEnabled() && card->SoBuildingCreateCostId() == soBuildingCreateCost->Id)
      return ContainerBuildingSelectedUI::Instance->PositionInMainCanvas(*card->GetComponent<UiRect>());
  }
  return std::nullopt;
}

}  // namespace varnokast
