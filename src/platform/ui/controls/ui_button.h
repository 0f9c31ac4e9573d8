/*
 * Adds to UiControl a click event, listed among its authored fields.
 */
#pragma once

#include "platform/ui/controls/ui_control.h"

namespace varnokast {

class UiButton : public UiControl {
 public:
  Event<> onClick;

  void OnPointerClick(const Pointer&) override;

  AUTHORED(UiButton, UiControl, (onClick))
};

}  // namespace varnokast
