#pragma once

#include "platform/ui/controls/ui_control.h"

namespace varnokast {

/// A button that tells a tap from a hold.
class ButtonAvanced : public UiControl {
 public:
  float tabThreshold = 0.2f;  ///< seconds; a longer press is a hold
  Event<> OnButtonDown;
  Event<> OnButtonTab;
  /// In each frame of a hold, with the seconds since the press.
  Event<float> OnButtonStayPressedWithTime;
  Event<float> OnButtonUpWithTimePressed;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  float actualTimeTresholdTab = 0;
  bool buttonIsPressed = false;

  AUTHORED(ButtonAvanced, UiControl,
           (tabThreshold, OnButtonDown, OnButtonTab, OnButtonStayPressedWithTime, OnButtonUpWithTimePressed))
};

}  // namespace varnokast
