#pragma once

#include "platform/ui/ui_rect.h"

namespace varnokast {

struct PlacedElement {
  UiRect* element;
  Rect box;  ///< in its parent's points
};

/// The size that it asks for.
Vec2 PreferredSize(const UiRect& element);

/// Places the active children of an element that covers `area`, and with them one that may be inactive.
std::vector<PlacedElement> ArrangeChildren(const UiRect& parent, const Rect& area, const UiRect* also = nullptr);

}  // namespace varnokast
