#pragma once

#include "game/battle_ui/hud/press_timer.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

/// A button that tells a tap from a hold, and looks pressed after either until it is told otherwise.
class ButtonHoldeable : public Component, public PointerHandler {
 public:
  Event<> OnButtonTap;
  /// As soon as the press is long enough.
  Event<> OnButtonHold;

  /// Without a pressed image, whether a finger is on it.
  bool ButtonIsPressed() const {
    return goImageButtonPressed ? goImageButtonPressed->IsActiveSelf() : press.IsPressed();
  }

  void SetButtonIsPressed(bool pressed) {
    if (goImageButtonPressed) goImageButtonPressed->SetActive(pressed);
  }

  void OnPointerDown(const Pointer&) override { press.Begin(); }

  void OnPointerUp(const Pointer& pointer) override {
    if (press.End() && !pointer.cancelled) Answer(OnButtonTap);
  }

 private:
  void OnDisable() override { press.End(); }

  void OnUpdate() override {
    if (!press.Advance() || !press.IsHold()) return;
    press.End();
    Answer(OnButtonHold);
  }

  void Answer(const Event<>& event) {
    event.Raise();
    SetButtonIsPressed(true);
  }

  Ref<SceneObject> goImageButtonPressed;
  PressTimer press;

  AUTHORED(ButtonHoldeable, Component, (goImageButtonPressed, OnButtonTap, OnButtonHold))
};

}  // namespace varnokast
