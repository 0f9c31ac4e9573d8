/*
 * Gives the place of the selected building's first unit button, or nothing while another type or
 * no building is selected.
 */
#include "game/campaign/tutorial/point_hand_at_unit_button.h"

#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/panel/container_building_selected_ui.h"

namespace varnokast {

std::optional<Vec3> PointHandAtUnitButton::ElementShown() const {
  // Dereferenced unchecked: the base's OnUpdate returns early while the panel does not exist.
  const ContainerBuildingSelectedUI& panel = *ContainerBuildingSelectedUI::Instance;
  const Ref<Building> selected = panel.BuildingSelected();
  if (!selected || selected->SoBuildingTypeId() != soBuildingType->id || !panel.HasUnitBattleButton(0))
    return std::nullopt;
  return panel.GetRectTransformPositionOfUnitBattleButton(0);
}

}  // namespace varnokast
