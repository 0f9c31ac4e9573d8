/*
 * Saves acting units as groups and brings a group back with a tap. A group is just a button with a
 * list of ids, and an empty list makes the button free for reuse. Saving, losing a unit and
 * deleting all end in Show, which updates the button and asks the container whether another group
 * still fits.
 */
#include "game/battle_ui/panel/unit_groups.h"

#include "game/battle_ui/hud/press_timer.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/core/scriptable_value.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

/// Of two that are as common, the one met first.
const SOUnitBattle& CommonestGeneration(const std::vector<uint16_t>& ids) {
  // Ids must not be empty, as there would be no largest entry to read. Generations A, B, B count 1
  // and 2, so B is returned.
  OrderedMap<const SOUnitBattle*, int> counts;
  for (const uint16_t id : ids) ++counts[&FindUnit(id)->SoUnitBattle()];
  return *std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

void MoveToEndOfRow(SceneObject& object) { object.SetSiblingIndex(object.Parent()->Children().size()); }

}  // namespace

void ButtonGroupUnitsUI::OnEnable() {
  removals.Start(RegistryWatch::Change::UnitRemoved, {this, &ButtonGroupUnitsUI::RemoveUnitBattleIdFromClient});
}

void ButtonGroupUnitsUI::AddListSelectableUnits(const std::vector<uint16_t>& ids) {
  listSelectableUnitBattleId.insert(listSelectableUnitBattleId.end(), ids.begin(), ids.end());
  // A reused button may stand anywhere in the row; moving it keeps the groups in the order they
  // were saved.
  MoveToEndOfRow(GetObject());
  Show();
}

void ButtonGroupUnitsUI::RemoveUnitBattleIdFromClient(uint16_t id) {
  if (BattleLinkIsOpen() && std::erase(listSelectableUnitBattleId, id) > 0) Show();
}

void ButtonGroupUnitsUI::Show() {
  GetObject().SetActive(!GroupAvaible());
  // Comes before the early return, because a group that has just become empty makes room for
  // another.
  ContainerGroupUnitsUI::Instance->ActivateButtonCreateGroup();
  if (GroupAvaible()) return;
  textQuantity->SetNumber(std::ssize(listSelectableUnitBattleId));
  ShowOwnPortrait(*imageIconUnitType, CommonestGeneration(listSelectableUnitBattleId).spriteUnitType);
}

void ButtonGroupUnitsUI::SelectAllUnitsOfThisGroup() {
  constexpr float kDoubleTapSeconds = 1;
  UnitsSelection::Instance->DeselectAllUnits();
  UnitsSelection::Instance->AddListSelectableUnitsAnyBehaviourType(listSelectableUnitBattleId);

  const bool isSecond = Time::Now() - timeOfFirstTap <= kDoubleTapSeconds;
  // Taps at 10.0 and 10.6 seconds make a pair. The reset to minus infinity then makes a tap at
  // 11.0 a first one again.
  timeOfFirstTap = isSecond ? -kInfinity : Time::Now();
  if (isSecond) svActualCameraPositionTarget->SetValue(FindUnit(listSelectableUnitBattleId.at(0))->Position());
  PlayClick();
}

void ButtonGroupUnitsUI::ButtonPressToDeleteThisThisGroup(float secondsHeld) {
  if (secondsHeld < PressTimer::kHoldSeconds) return;
  listSelectableUnitBattleId.clear();
  Show();
}

void ContainerGroupUnitsUI::SaveActualSelectedUnitsToActionAsGroup() {
  if (!SaveGroupOfUnits(UnitsSelection::Instance->GetListCloneAllSelectableUnitsBattleIdToActionSelected())) return;
  seOnGroupUnitsCreated->ExecuteEvent();
}

bool ContainerGroupUnitsUI::SaveGroupOfUnits(const std::vector<uint16_t>& ids) {
  if (ids.empty() || !HasRoom()) return false;
  auto free = std::ranges::find_if(listButtonGroupUnitsUI, [](const auto& group) { return group->GroupAvaible(); });
  // No free button, so one is added. The iterator is taken from emplace because growing the vector
  // may invalidate the old one.
  if (free == listButtonGroupUnitsUI.end()) {
    free = listButtonGroupUnitsUI.emplace(
        free, Instantiate(prefabButtonGroupUnitsUI, {.parent = transformContainerToCreateButtonGroupUnitsUI}));
  }
  (*free)->AddListSelectableUnits(ids);
  // After the group has moved itself to the end, so that the control stays behind it.
  MoveToEndOfRow(*transformButtonCreateGroup);
  PlayClick();
  return true;
}

void ContainerGroupUnitsUI::ActivateButtonCreateGroup() { transformButtonCreateGroup->SetActive(HasRoom()); }

bool ContainerGroupUnitsUI::HasRoom() const {
  // Counts only groups with units: six buttons of which one is free still leave room.
  return std::ranges::count_if(listButtonGroupUnitsUI, [](const auto& group) { return !group->GroupAvaible(); }) <
         kMostGroups;
}

}  // namespace varnokast
