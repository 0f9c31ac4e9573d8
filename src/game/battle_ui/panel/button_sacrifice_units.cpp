/*
 * Sends the sacrifice call to each selected unit when the button is used, and lets the button
 * respond only while at least one unit is selected.
 */
#include "game/battle_ui/panel/button_sacrifice_units.h"

#include "game/battle_ui/selection/units_selection.h"
#include "game/units/entity/unit.h"
#include "platform/ui/controls/ui_control.h"

namespace varnokast {

void ButtonSacrificeUnits::OnLateUpdate() {
  buttonSacrificeUnits->interactable = UnitsSelection::Instance->ThereIsAnyUnitSelected();
}

void ButtonSacrificeUnits::OnButtonSacrificeUnits() {
  for (const uint16_t id : UnitsSelection::Instance->GetListCloneAllSelectableUnitsBattleIdSelected())
    FindUnit(id)->RpcSacrificeUnit();
}

}  // namespace varnokast
