/*
 * Keeps the ids of the local player's units that a button's Counts accepts, shows how many there
 * are and selects them on a press. Two registry watches maintain the list while the button is
 * enabled. OnPointerDown begins a press; OnPointerUp finishes it when press.End returns true, and
 * the battle button can also finish it earlier from OnUpdate.
 */
#include "game/battle_ui/selection/select_all_buttons.h"

#include "game/battle_ui/selection/units_selection.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/shell/game_settings.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "platform/ui/controls/ui_control.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ButtonSelectAllUnits::OnEnable() {
  additions.Start(RegistryWatch::Change::UnitAdded, {this, &ButtonSelectAllUnits::OnUnitBattleIdAddedInClient});
  removals.Start(RegistryWatch::Change::UnitRemoved, {this, &ButtonSelectAllUnits::OnUnitBattleIdRemovedInClient});
  listUnitsBattleId.clear();
  // Shows the emptied list first, because the loop below refreshes the label only for units it
  // accepts. With none, an old number would stay.
  SetupButtonValues();
  for (const auto& [id, unit] : DictionaryUnitsNetworkSyncronized::Instance->AllUnits())
    OnUnitBattleIdAddedInClient(id);
}

void ButtonSelectAllUnits::OnDisable() {
  additions.Stop();
  removals.Stop();
}

void ButtonSelectAllUnits::OnUnitBattleIdAddedInClient(uint16_t id) {
  const Ref<Unit> unit = FindUnit(id);
  if (!unit || !unit->IsLocalPlayer() || !Counts(KindOf(*unit))) return;
  listUnitsBattleId.push_back(id);
  SetupButtonValues();
}

void ButtonSelectAllUnits::OnUnitBattleIdRemovedInClient(uint16_t id) {
  // An id that this button never counted erases nothing and leaves the label alone.
  if (BattleLinkIsOpen() && std::erase(listUnitsBattleId, id) > 0) SetupButtonValues();
}

void ButtonSelectAllUnits::SetupButtonValues() {
  textQuantityUnitsBattle->SetNumber(std::ssize(listUnitsBattleId));
  buttonUnitsBattle->interactable = !listUnitsBattleId.empty();
}

void ButtonSelectAllUnits::OnPointerDown(const Pointer&) {
  press.Begin();
  PlayClick();
}

void ButtonSelectAllUnits::SelectAll() {
  UnitsSelection& selection = *UnitsSelection::Instance;
  // The order matters: clearing drops units of other kinds, and only ids already selected can be
  // put to action.
  selection.DeselectAllUnits();
  selection.AddListSelectableUnitsAnyBehaviourType(listUnitsBattleId);
  selection.SelectAllCurrentUnitsSelectedToAction();
}

bool ButtonSelectAllUnitBattleBehaviour::Counts(UnitBehaviourType kind) const {
  return kind == UnitBehaviourType::Attacker || kind == UnitBehaviourType::Hero;
}

void ButtonSelectAllUnitBattleBehaviour::OnUpdate() {
  if (!press.Advance()) return;
  const bool advanced = GameSettings::Instance->EnableAvancedSelectionArmy();
  // With the advanced setting a press that is not yet a hold is left running, so that OnPointerUp
  // can treat it as a tap.
  if (advanced && !press.IsHold()) return;
  press.End();
  (advanced ? seButtonSelectAllUnitBattleBehaviourTouchHold : seButtonSelectAllUnitBattleBehaviourTouch)
      ->ExecuteEvent();
  SelectAll();
}

void ButtonSelectAllUnitBattleBehaviour::OnPointerUp(const Pointer&) {
  if (!press.End()) return;
  ButtonSelectUnitsInVision();
  seButtonSelectAllUnitBattleBehaviourTouch->ExecuteEvent();
}

// Unlike SelectAll, this selects the units without putting them to action itself.
void ButtonSelectAllUnitBattleBehaviour::ButtonSelectUnitsInVision() {
  UnitsSelection::Instance->DeselectAllUnits();
  for (const uint16_t id : listUnitsBattleId) {
    if (!CameraRenderBoundsXZ::Instance->GetIfWorldPositionCanBeRendered(FindUnit(id)->Position())) continue;
    UnitsSelection::Instance->AddUnitBattleIdAnyBehaviourType(id);
  }
}

bool ButtonSelectAllUnitVillagerBehaviour::Counts(UnitBehaviourType kind) const {
  return kind == UnitBehaviourType::Worker;
}

void ButtonSelectAllUnitVillagerBehaviour::OnPointerUp(const Pointer&) {
  // An empty list leaves the current selection alone, which SelectAll would clear.
  if (press.End() && !listUnitsBattleId.empty()) SelectAll();
}

}  // namespace varnokast
