#pragma once

#include "platform/ui/ui_rect.h"

namespace varnokast {

/// Keeps one element as wide as another.
class CopyRectTransformAnchor : public Component {
 public:
  Ref<UiRect> rectTransformToApplyCopy;
  Ref<UiRect> rectTransformToCopy;

 private:
  void OnLateUpdate() override { rectTransformToApplyCopy->width = rectTransformToCopy->Size().x; }

  AUTHORED(CopyRectTransformAnchor, Component, (rectTransformToApplyCopy, rectTransformToCopy))
};

}  // namespace varnokast
