#pragma once

#include "platform/scene/object.h"
#include "platform/ui/pointer/pointer_handler.h"

namespace varnokast {

class UiRect;
class UiScroll;
struct Finger;

/// One finger's stay on the interface: it presses the innermost control under it, unless it turns out to scroll a list.
class Press {
 public:
  explicit Press(const UiRect& touched);

  static bool IsHandler(const UiRect& element);
  /// In each frame of the finger's life.
  void Follow(const Finger& finger);

 private:
  void Tell(void (PointerHandler::*notice)(const Pointer&), const Pointer& pointer) const;
  void BeginScrollingIfMeant(const Finger& finger);

  Ref<const UiRect> control;
  std::vector<Ref<UiScroll>> lists;  ///< around it, innermost first
  Ref<UiScroll> scrolled;
  bool inside = true;
};

}  // namespace varnokast
