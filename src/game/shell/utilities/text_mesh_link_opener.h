#pragma once

#include "platform/render/browser.h"
#include "platform/ui/pointer/pointer_handler.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

/// Opens the link that is tapped in its object's text.
class TextMeshLinkOpener : public Component, public PointerHandler {
 public:
  void OnPointerClick(const Pointer& pointer) override {
    if (const std::optional<std::string> link = GetComponent<UiText>()->LinkAt(pointer.position)) OpenInBrowser(*link);
  }

  AUTHORED(TextMeshLinkOpener, Component, ())
};

}  // namespace varnokast
