#pragma once

#include "platform/ui/ui_rect.h"

namespace varnokast {
class UiScroll;
}  // namespace varnokast

namespace varnokast {

struct PlacedElement {
  UiRect* element;
  Rect box;  ///< in its parent's points
};

/// While one lives, the sizes that the layout works out on this thread are kept, so that a walk over a whole interface
/// measures each element once rather than again for each element above it. Nothing that a layout reads may change
/// meanwhile. Within another it does nothing.
class LayoutMemo {
 public:
  LayoutMemo();
  ~LayoutMemo();
  LayoutMemo(const LayoutMemo&) = delete;
  LayoutMemo& operator=(const LayoutMemo&) = delete;

 private:
  bool outermost = false;
};

/// What the living memo knows of an element. Kept with it, so that its lists keep their room from walk to walk.
struct LayoutKnown {
  uint64_t memo = 0;  ///< the one that it belongs to; another knows nothing of it
  bool hasChildren = false;
  bool hasScrollAbove = false;
  bool hasWidth = false;
  std::vector<UiRect*> children;
  const UiScroll* scrollAbove = nullptr;  ///< of its parent
  float width = 0;
  std::vector<std::pair<float, float>> heights;  ///< by width
};

/// The size that it asks for.
Vec2 PreferredSize(const UiRect& element);

/// Places the active children of an element that covers `area`, and with them one that may be inactive.
std::vector<PlacedElement> ArrangeChildren(const UiRect& parent, const Rect& area, const UiRect* also = nullptr);

}  // namespace varnokast
