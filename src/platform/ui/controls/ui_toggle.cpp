/*
 * Keeps a toggle's state, its two pictures and its group's chosen toggle in step, by way of one
 * change routine that can run silently.
 */
#include "platform/ui/controls/ui_toggle.h"

namespace varnokast {

void UiToggle::SetGroup(Ref<UiToggleGroup> next) {
  if (group && group->chosen == this) group->chosen = nullptr;
  group = std::move(next);
  // The flag is lowered first because Change ignores a value already held; turning on again then
  // claims the new group.
  if (std::exchange(isOn, false)) Change(true, false);
}

void UiToggle::OnPointerClick(const Pointer&) {
  if (IsInteractable() && (!isOn || !group || group->allowsNone)) SetOn(!isOn);
}

void UiToggle::OnEnable() {
  if (isOn && group && !group->chosen) group->chosen = this;
  Show();
}

void UiToggle::Change(bool value, bool notify) {
  if (value == isOn) return;
  // The other toggle's own Change clears the group's choice before this one takes it.
  if (group && value && group->chosen) group->chosen->Change(false, notify);
  if (group && (value || group->chosen == this)) group->chosen = value ? this : nullptr;
  isOn = value;
  Show();
  if (!notify) return;
  onChanged.Raise(value);
  if (value) onTurnedOn.Raise();
}

void UiToggle::Show() {
  if (shownWhenOn) shownWhenOn->SetActive(isOn);
  if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

void UiToggleGroup::TurnAllOff() {
  if (chosen) chosen->SetOn(false);
}

}  // namespace varnokast
