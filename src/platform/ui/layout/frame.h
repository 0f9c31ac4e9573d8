#pragma once

#include "platform/ui/layout/arrangement.h"

namespace varnokast {

class UiCanvas;

/// Where an element is just now, and what it has from those above it.
struct UiFrame {
  const UiRect* element = nullptr;
  Rect rect;  ///< in its own points
  ScreenMapping mapping;
  Rect clip;  ///< pixels
  float pixelsPerPoint = 1;
  Color tint;
  bool takesTouches = true;
  /// No enabled group on it or above it forbids its controls, as far as those above it have been walked.
  bool interactable = true;

  /// An element that is in no canvas gets the frame of its own size.
  static UiFrame Of(const UiRect& element);
  static UiFrame OfCanvas(const UiCanvas& canvas);
  UiFrame OfChild(const PlacedElement& child) const;

  bool Contains(Vec2 pixel) const;
  /// Visits it and its active descendants in the order of drawing. What the visitor changes, the children inherit.
  void Walk(const std::function<void(UiFrame&)>& visit);

 private:
  void TakeLook();
};

}  // namespace varnokast
