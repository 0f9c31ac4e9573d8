/*
 * Links the selection to the panel's buttons. Selection events set flags or start a short wait,
 * and the late update turns the flags into one refresh per frame. By then the line buttons, which
 * listen to the same events, have their lists up to date for the counts made here. Commands go the
 * other way, through the lines or straight to UnitsSelection and the units, and their effect on
 * the panel comes back through the events.
 */
#include "game/battle_ui/panel/container_units_selected_ui.h"

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/battle_ui/hints/animate_rect_transform_y.h"
#include "game/battle_ui/panel/button_holdeable.h"
#include "game/battle_ui/panel/button_select_units_to_action_ui.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/catalogue/dictionary_so_unit_battle.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "platform/ui/controls/ui_control.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ContainerUnitsSelectedUI::OnEnable() {
  selection = UnitsSelection::Instance;
  selection->OnUnitBattleIdSelected.Add({this, &ContainerUnitsSelectedUI::NoteSelectionChanged});
  selection->OnUnitBattleIdDeselected.Add({this, &ContainerUnitsSelectedUI::OnDeselected});
  selection->OnUnitBattleIdToActionSelected.Add({this, &ContainerUnitsSelectedUI::NoteActingChanged});
  selection->OnUnitBattleIdToActionDeselected.Add({this, &ContainerUnitsSelectedUI::NoteActingChanged});
  seHideContainerUnitsSelectedUI->Subscribe({this, &ContainerUnitsSelectedUI::HideContainer});
}

void ContainerUnitsSelectedUI::OnDisable() {
  seHideContainerUnitsSelectedUI->Unsubscribe({this, &ContainerUnitsSelectedUI::HideContainer});
  // The scriptable event above does not depend on the selection, so it is released even when the
  // selection is gone.
  if (!selection) return;
  selection->OnUnitBattleIdSelected.RemoveAllOf(this);
  selection->OnUnitBattleIdDeselected.RemoveAllOf(this);
  selection->OnUnitBattleIdToActionSelected.RemoveAllOf(this);
  selection->OnUnitBattleIdToActionDeselected.RemoveAllOf(this);
}

Sequence ContainerUnitsSelectedUI::CouCreateLineButtons() {
  co_await Until(WaitingStartGame::BattleHasStarted);
  for (const Ref<SOUnitBattle>& generation : DictionarySOUnitBattle::Instance->GetListSOUnitBattles()) {
    // One button serves a whole line: with A1 leading to A2, the list A1, A2, B1 gives two
    // buttons. This relies on A1 being listed before A2, since a line covers only the generations
    // after its first.
    if (std::ranges::any_of(lines, [&](const auto& line) { return line->Covers(*generation); })) continue;
    lines.emplace_back(Instantiate(prefabButtonUnitsSelectedUI, {.parent = transformToCreateButtonUnitsSelectedUI}));
    lines.back()->SetupButton(*generation);
  }
}

void ContainerUnitsSelectedUI::OnDeselected() {
  NoteSelectionChanged();
  // Many units may be deselected in one frame; the running check makes them share one wait.
  if (!couLetTheLastLineAct.Running()) couLetTheLastLineAct = StartSequence(CouLetTheLastLineAct());
}

Sequence ContainerUnitsSelectedUI::CouLetTheLastLineAct() {
  // Lets the whole batch of deselections finish before lines are counted. With lines of 3 and 2
  // units, dropping the 2 leaves one line, and its 3 units then all act.
  co_await NextFrame();
  if (LinesWithUnits().size() == 1) SelectAllUnitsToAction();
}

void ContainerUnitsSelectedUI::OnLateUpdate() {
  // An emptied panel keeps its last look while it slides out.
  if (selection->ThereIsAnyUnitSelected()) {
    for (const auto& line : lines) line->UpdateButton();
  }
  // Both flags are cleared before any work, and a change of many units at once gives a single
  // click.
  const bool actingChanged = std::exchange(rebuildLayoutUnitSelectedToAction, false);
  const bool selectionChanged = std::exchange(rebuildLayoutUnitSelected, false);
  if (actingChanged) PlayClick();
  if (actingChanged || selectionChanged) ShowCommands();
  if (selectionChanged) ShowSelection();
}

void ContainerUnitsSelectedUI::ShowCommands() {
  // A line without units compares 0 with 0 and passes, so only lines with idle units keep the
  // button from looking pressed.
  buttonSelectAllUnitsToAction->SetButtonIsPressed(
      std::ranges::all_of(lines, [](const auto& line) { return line->ButtonHaveSelectedAllUnitsToAction(); }));
  buttonSaveAllUnitsSelectedAsGroup->interactable = selection->ThereIsAnyUnitSelectedToAction();
  buttonUnitStateAttack->interactable = buttonUnitStateDefend->interactable =
      !selection->ThereIsOnlyWorkersToActionSelected();
  buttonUnitSelectHalf->interactable = !LinesToHalve().empty();
}

void ContainerUnitsSelectedUI::ShowSelection() {
  if (!selection->ThereIsAnyUnitSelected()) {
    HideContainer();
    return;
  }
  textQuantityAllUnitsSelected->SetNumber(std::ssize(selection->HashSetSelectedUnitBattleId()));
  // With a single line, that line's own button already does the same.
  buttonSelectAllUnitsToAction->GetObject().SetActive(LinesWithUnits().size() > 1);
  ShowUpContainer();
}

void ContainerUnitsSelectedUI::ShowUpContainer() { refAnimateRectTransformY->AnimateIn(); }

void ContainerUnitsSelectedUI::HideContainer() { refAnimateRectTransformY->AnimateOut(); }

ContainerUnitsSelectedUI::Lines ContainerUnitsSelectedUI::LinesWithUnits() const {
  Lines found = lines;
  std::erase_if(found, [](const auto& line) { return line->Quantity() == 0; });
  return found;
}

ContainerUnitsSelectedUI::Lines ContainerUnitsSelectedUI::LinesToHalve() const {
  Lines found = lines;
  // One unit has no half to drop, as 1 / 2 is 0, and a line that does not look pressed is left
  // alone.
  std::erase_if(found, [](const auto& line) { return line->Quantity() < 2 || !line->ButtonIsPressed(); });
  return found;
}

void ContainerUnitsSelectedUI::SelectAllUnitsToAction() {
  // Additive, because the individual variant clears the acting units first and would leave only
  // the last line acting.
  for (const auto& line : lines) line->SelectUnitsOfThisGroupAdditive();
}

void ContainerUnitsSelectedUI::DeselectAllUnitsBattleId() { UnitsSelection::Instance->DeselectAllUnits(); }

void ContainerUnitsSelectedUI::ButtonSelectHalfUnits() {
  // The lines are chosen once, before the first removal, so the deselections cannot change which
  // lines are visited.
  for (const auto& line : LinesToHalve()) line->RemoveHalfUnitsSelected();
  PlayClick();
}

void ContainerUnitsSelectedUI::SetStance(bool attack) {
  for (const uint16_t id : selection->GetListCloneAllSelectableUnitsBattleIdToActionSelected()) {
    const Unit& unit = *FindUnit(id);
    // Workers are passed over, so in a mixed group only the others change stance.
    if (KindOf(unit) == UnitBehaviourType::Worker) continue;
    UnitBehaviour& behaviour = unit.RefUnitBehaviour();
    (attack ? behaviour.RpcSetUnitStateAttack : behaviour.RpcSetUnitStateDefend)();
  }
  TellPlayer((attack ? localizedStringAttackStance : localizedStringDefendStance).Get());
  PlayClick();
}

}  // namespace varnokast
