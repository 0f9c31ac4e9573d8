/*
 * Keeps a list of idle villagers behind a button and turns presses into selections that also move
 * the camera. While a press lasts, OnUpdate may finish it early by selecting everyone; a press it
 * leaves alone ends in OnPointerUp, which steps to the next villager. Both work on the same press
 * timer. Changes to the list go through ShowCount, which keeps the number and the button's state
 * in step with it.
 */
#include "game/battle_ui/villagers/button_villagers_doing_anything.h"

#include "game/battle_ui/hud/alarm.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/core/scriptable_value.h"
#include "game/shell/game_settings.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/units_utilities.h"
#include "platform/ui/controls/ui_control.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ButtonVillagersDoingAnything::OnCreate() {
  // Both switches are shared values, so they are set here to let a battle begin with both gestures
  // allowed, whatever they held before.
  svButtonVillagersDoingAnythingTouchEnabled->SetValue(true);
  svButtonVillagersDoingAnythingTouchHoldEnabled->SetValue(true);
  ShowCount();
}

void ButtonVillagersDoingAnything::OnEnable() {
  removals.Start(RegistryWatch::Change::UnitRemoved, {this, &ButtonVillagersDoingAnything::OnUnitRemoved});
  StartSequence(CouFeedback());
}

void ButtonVillagersDoingAnything::OnDisable() {
  removals.Stop();
  StopAllSequences();
}

void ButtonVillagersDoingAnything::AddVillagerDoingAnything(uint16_t unitBattleId) {
  // A villager reported idle twice must count once. A new one joins at the end and is therefore
  // visited last.
  if (std::ranges::count(listVillagersDoingAnything, unitBattleId) == 0)
    listVillagersDoingAnything.push_back(unitBattleId);
  ShowCount();
}

void ButtonVillagersDoingAnything::RemoveVillagerDoingAnything(uint16_t unitBattleId) {
  std::erase(listVillagersDoingAnything, unitBattleId);
  ShowCount();
}

void ButtonVillagersDoingAnything::OnUnitRemoved(uint16_t unitBattleId) {
  if (BattleLinkIsOpen()) RemoveVillagerDoingAnything(unitBattleId);
}

void ButtonVillagersDoingAnything::ShowCount() {
  textQuantityVillagerDoingAnything->SetNumber(std::ssize(listVillagersDoingAnything));
  buttonVillagerDoingAnything->interactable = !listVillagersDoingAnything.empty();
}

void ButtonVillagersDoingAnything::OnUpdate() {
  if (!press.Advance()) return;
  // With the advanced setting off, the press selects everyone while the finger is still down. With
  // it on, the press must first become a hold, and a shorter one is left to OnPointerUp.
  const bool atOnce =
      svButtonVillagersDoingAnythingTouchEnabled->Value() && !GameSettings::Instance->EnableAvancedSelectionVillagers();
  if (!atOnce && !(svButtonVillagersDoingAnythingTouchHoldEnabled->Value() && press.IsHold())) return;
  // Ending the press here keeps OnPointerUp from taking the same touch for a tap as well.
  press.End();
  SelectAll();
  (atOnce ? seButtonVillagersDoingAnythingExecuteTouch : seButtonVillagersDoingAnythingExecuteTouchHold)
      ->ExecuteEvent();
}

void ButtonVillagersDoingAnything::OnPointerUp(const Pointer&) {
  // The press is ended before the switch is read, so it is closed even when taps are disabled.
  if (!press.End() || !svButtonVillagersDoingAnythingTouchEnabled->Value()) return;
  SelectNext();
  PlayClick();
  seButtonVillagersDoingAnythingExecuteTouch->ExecuteEvent();
}

void ButtonVillagersDoingAnything::SelectAll() {
  SelectVillagers(listVillagersDoingAnything);
  UnitsSelection::Ids ids(listVillagersDoingAnything.begin(), listVillagersDoingAnything.end());
  svActualCameraPositionTarget->SetValue(
      UnitsUtilities::GetAverageWorldPositionOfListUnitsBattleId(ids, svActualCameraPositionTarget->Value()));
}

void ButtonVillagersDoingAnything::SelectNext() {
  UnitsSelection::Instance->DeselectAllUnits();
  if (listVillagersDoingAnything.empty()) return;
  const uint16_t id = listVillagersDoingAnything.front();
  // Moves the visited villager to the back: from 4, 7, 9 the tap selects 4 and leaves 7, 9, 4, so
  // the next tap selects 7. The id is copied beforehand because the front changes here.
  std::ranges::rotate(listVillagersDoingAnything, listVillagersDoingAnything.begin() + 1);
  SelectVillagers({id});
  svActualCameraPositionTarget->SetValue(FindUnit(id)->Position());
}

Sequence ButtonVillagersDoingAnything::CouFeedback() {
  while (true) {
    imageButtonVillagerDoingAnything->color = listVillagersDoingAnything.empty() ? kWhite : kAlarmColor;
    // After the link closes the list no longer shrinks with removed units, so a leftover count
    // must not keep raising the alarm.
    if (!listVillagersDoingAnything.empty() && BattleLinkIsOpen()) {
      ShakeInAlarm(GetObject(), 10);
      // Only the blink is waited for; the next round starts 1.5 seconds after it ends.
      co_await BlinkRed(textQuantityVillagerDoingAnything);
    }
    co_await Seconds(1.5f);
  }
}

}  // namespace varnokast
