/*
 * Turns a pointer click into onClick while the control is interactable.
 */
#include "platform/ui/controls/ui_button.h"

namespace varnokast {

void UiButton::OnPointerClick(const Pointer&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace varnokast
