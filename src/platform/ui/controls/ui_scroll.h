#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class UiRect;

/// Lets a finger drag and fling `content`, which is anchored to the top or left of this element, through it.
class UiScroll : public Component {
 public:
  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  Ref<UiRect> thumb;  ///< optional: shows how much of a vertical list is in view

  /// From (0, 0), scrolled to the left and bottom ends, to (1, 1), the right and top ends.
  Vec2 Fraction() const;
  void SetFraction(Vec2 fraction);
  void ScrollToTop() { SetFraction({Fraction().x, 1}); }

  /// Whether a finger that has travelled that way means to scroll it.
  bool Wants(Vec2 travel) const;
  void Grab();
  void Drag(Vec2 pixels);
  void Release() { grabbed = false; }

 private:
  void OnDisable() override;
  void OnLateUpdate() override;
  /// How far it can scroll, in points.
  Vec2 Reach() const;
  /// Rightwards and downwards from the start.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  void ShowThumb();

  bool grabbed = false;
  Vec2 dragged;  ///< points in this frame
  Vec2 velocity;

  AUTHORED(UiScroll, Component, (content, horizontal, vertical, thumb, ScrollToTop))
};

}  // namespace varnokast
