#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class UiImage;
class UiRect;

/// Shows the hand over the interface, with its fingertip at the middle of this element.
class HandIndicationControllerInCanvas : public Component {
 public:
  static inline Published<HandIndicationControllerInCanvas> Instance;

  /// `position` is in points from the middle of the canvas.
  void ActivateHandIndicationInCanvas(bool activate, Vec3 position, float rotationZ);

 private:
  void OnCreate() override;

  Ref<UiRect> rectTransform;
  Ref<UiImage> rawImageHandIndicationInCanvas;
  /// From the middle of what the hand presses to where its fingertip rests, in points: towards a corner, so that the
  /// glove lies beyond the element rather than over it.
  Vec2 offsetOverElement;

  AUTHORED(HandIndicationControllerInCanvas, Component,
           (rectTransform, rawImageHandIndicationInCanvas, offsetOverElement))
};

}  // namespace varnokast
