#pragma once

#include "platform/base/math.h"

namespace varnokast {

/// A finger that is pressing a control.
struct Pointer {
  Vec2 position;  ///< pixels from the bottom left of the screen
  Vec2 delta;  ///< pixels since the last frame
  /// The press ends without the finger being lifted: a list took it over to scroll, or the window lost the focus.
  bool cancelled = false;
};

/// For a component on an element that reacts to touch. A press belongs to the innermost such element under the finger
/// from its beginning to its end, wherever the finger goes, and reaches each enabled handler on that object, whether or
/// not it is interactable.
class PointerHandler {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  /// Before the exit or entry that the same movement causes.
  virtual void OnPointerMove(const Pointer&) {}
  virtual void OnPointerExit(const Pointer&) {}
  /// On coming back after an exit.
  virtual void OnPointerEnter(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  /// After the up, when the finger was lifted over the element.
  virtual void OnPointerClick(const Pointer&) {}

  /// Whether it keeps a finger that would otherwise scroll the list around it.
  virtual bool KeepsDrag() const { return false; }

 protected:
  ~PointerHandler() = default;
};

}  // namespace varnokast
