/*
 * Keeps two lists for one line of units, the selected and the acting, by listening to
 * UnitsSelection. The commands do not edit these lists: they ask UnitsSelection for the change,
 * and its events come back to the handlers. The pressed look follows the acting list, and it also
 * decides whether a newly selected unit joins the action.
 */
#include "game/battle_ui/panel/button_select_units_to_action_ui.h"

#include "game/battle_ui/panel/button_holdeable.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ButtonSelectUnitsToActionUI::SetupButton(SOUnitBattle& firstGeneration) {
  // Stops at a generation already listed, so a chain A, B, A ends with A and B.
  for (Ref<SOUnitBattle> next = firstGeneration; next && !Covers(*next); next = next->soUnitBattleNextGeneration) {
    listSoUnitBattle.push_back(next);
  }
  UnitsSelection& selection = *UnitsSelection::Instance;
  selection.OnUnitBattleIdSelected.Add({this, &ButtonSelectUnitsToActionUI::OnSelected});
  selection.OnUnitBattleIdDeselected.Add({this, &ButtonSelectUnitsToActionUI::OnDeselected});
  selection.OnUnitBattleIdToActionSelected.Add({this, &ButtonSelectUnitsToActionUI::OnSelectedToAction});
  selection.OnUnitBattleIdToActionDeselected.Add({this, &ButtonSelectUnitsToActionUI::OnDeselectedToAction});
  UpdateButton();
}

bool ButtonSelectUnitsToActionUI::Covers(const SOUnitBattle& generation) const {
  return std::ranges::any_of(listSoUnitBattle, [&](const Ref<SOUnitBattle>& own) { return own == &generation; });
}

bool ButtonSelectUnitsToActionUI::ButtonIsPressed() const { return refButtonHoldeable->ButtonIsPressed(); }

void ButtonSelectUnitsToActionUI::UpdateButton() {
  GetObject().SetActive(Quantity() > 0);
  // The portrait below takes the front id, which an empty list does not have.
  if (Quantity() == 0) return;
  ShowOwnPortrait(*imageIconTypeUnitSelected,
                  FindUnit(listSelectedUnitBattleId.front())->SoUnitBattle().spriteUnitType);
  goContainerTextQuantity->SetActive(Quantity() > 1);
  textQuantity->SetNumber(Quantity());
}

void ButtonSelectUnitsToActionUI::OnSelected(uint16_t id) {
  if (!Covers(FindUnit(id)->SoUnitBattle())) return;
  // Has to come before the push, while an empty list still marks the first unit.
  if (listSelectedUnitBattleId.empty()) refButtonHoldeable->SetButtonIsPressed(true);
  listSelectedUnitBattleId.push_back(id);
  if (ButtonIsPressed()) UnitsSelection::Instance->SelectArrayUnitBattleIdToAction({id});
}

void ButtonSelectUnitsToActionUI::OnSelectedToAction(uint16_t id) {
  if (!Covers(FindUnit(id)->SoUnitBattle())) return;
  listSelectedUnitBattleIdToAction.push_back(id);
  refButtonHoldeable->SetButtonIsPressed(true);
}

void ButtonSelectUnitsToActionUI::OnDeselectedToAction(uint16_t id) {
  // Units of other lines raise this event too; without the early return they would reset this
  // button's look.
  if (std::erase(listSelectedUnitBattleIdToAction, id) == 0) return;
  refButtonHoldeable->SetButtonIsPressed(!listSelectedUnitBattleIdToAction.empty());
}

void ButtonSelectUnitsToActionUI::SelectUnitsOfThisGroupIndividually() {
  UnitsSelection::Instance->DeselectAllUnitBattleIdToAction();
  SelectUnitsOfThisGroupAdditive();
}

void ButtonSelectUnitsToActionUI::SelectUnitsOfThisGroupAdditive() {
  UnitsSelection::Instance->SelectArrayUnitBattleIdToAction(listSelectedUnitBattleId);
}

void ButtonSelectUnitsToActionUI::DeselectUnitsOfThisButton() {
  UnitsSelection::Instance->DeselectArrayUnitsBattleId(listSelectedUnitBattleId);
  PlayClick();
}

void ButtonSelectUnitsToActionUI::RemoveHalfUnitsSelected() {
  // Ids are appended as they are selected, so the reverse order starts at the newest: of 5 units,
  // 5 / 2 = 2 go, the last two added.
  const auto newest = listSelectedUnitBattleId.rbegin();
  UnitsSelection::Instance->DeselectArrayUnitsBattleId({newest, newest + Quantity() / 2});
}

}  // namespace varnokast
