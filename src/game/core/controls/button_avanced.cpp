/*
 * Times a press from pointer down to pointer up and raises tap, hold and release events from that
 * one timer.
 */
#include "game/core/controls/button_avanced.h"

namespace varnokast {

void ButtonAvanced::OnPointerDown(const Pointer& pointer) {
  UiControl::OnPointerDown(pointer);
  if (!IsInteractable()) return;
  OnButtonDown.Raise();
  actualTimeTresholdTab = 0;
  buttonIsPressed = true;
}

void ButtonAvanced::OnPointerUp(const Pointer& pointer) {
  UiControl::OnPointerUp(pointer);
  if (!std::exchange(buttonIsPressed, false) || !IsInteractable()) return;
  // With the threshold at 0.2, a 0.15 s press raises the tap and then the release, a 0.5 s press
  // only the release.
  if (actualTimeTresholdTab <= tabThreshold && !pointer.cancelled) OnButtonTab.Raise();
  OnButtonUpWithTimePressed.Raise(actualTimeTresholdTab);
}

void ButtonAvanced::OnUpdate() {
  if (buttonIsPressed && actualTimeTresholdTab > tabThreshold) OnButtonStayPressedWithTime.Raise(actualTimeTresholdTab);
  actualTimeTresholdTab += Time::Delta();
}

void ButtonAvanced::OnDisable() {
  UiControl::OnDisable();
  buttonIsPressed = false;
}

}  // namespace varnokast
