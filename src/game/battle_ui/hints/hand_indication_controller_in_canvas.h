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

  AUTHORED(HandIndicationControllerInCanvas, Component, (rectTransform, rawImageHandIndicationInCanvas))
};

}  // namespace varnokast
