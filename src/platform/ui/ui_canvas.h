#pragma once

#include "platform/ui/ui_rect.h"

namespace varnokast {

/// The top element of a piece of interface. Disabling it hides all of it and lets touches through.
///
/// On the screen it is at least 1280 by 720 points, and longer on one side where the screen has other proportions. In
/// the world it has its own size and stands where its object does, drawn over the scene.
class UiCanvas : public UiRect {
 public:
  static constexpr Vec2 kDesignSize{1280, 720};

  /// A higher one is drawn later and touched first. Those in the world come before all on the screen.
  int order = 0;
  bool takesTouches = true;
  bool inWorld = false;
  bool facesCamera = false;
  /// Of one in the world: drawn and touched among those on the screen, by its order, as a board held before the camera.
  bool heldBeforeCamera = false;
  float metresPerPoint = 0.01f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(UiCanvas, UiRect, (order, takesTouches, inWorld, facesCamera, heldBeforeCamera, metresPerPoint))
};

}  // namespace varnokast
