#pragma once

#include "platform/input/keyboard.h"
#include "platform/ui/ui_canvas.h"

namespace varnokast {

/// Hides and shows a canvas with the C key.
class ToggleRenderCanvas : public Component {
 private:
  void OnUpdate() override {
    if (Keyboard::Current().WentDown(Key::C)) refCanvas->SetEnabled(!refCanvas->IsEnabled());
  }

  Ref<UiCanvas> refCanvas;

  AUTHORED(ToggleRenderCanvas, Component, (refCanvas))
};

}  // namespace varnokast
