#pragma once

#include "platform/ui/controls/ui_toggle.h"

namespace varnokast {

/// A toggle with an event for each way, and one for the press itself.
class ToggleAvanced : public UiToggle {
 public:
  Event<> OnTogglePointerDown;
  Event<> ToggleOn;
  Event<> ToggleOff;

  void OnPointerDown(const Pointer&) override { OnTogglePointerDown.Raise(); }

 private:
  void OnCreate() override {
    onChanged.Add({this, [this](bool on) { (on ? ToggleOn : ToggleOff).Raise(); }});
  }

  AUTHORED(ToggleAvanced, UiToggle, (OnTogglePointerDown, ToggleOn, ToggleOff))
};

}  // namespace varnokast
