#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class Material;

/// Draws all the health and quantity bars of a frame in one call.
class DrawAllHealthPointsComponent : public Component {
 public:
  static inline Published<DrawAllHealthPointsComponent> Instance;

  Ref<Material> materialHealthBar;
  Vec2 sizeBar{1, 0.13f};  ///< metres
  float border = 0.03f;  ///< metres
  Color colorBackground = kBlack;

  /// For this frame: a bar that faces the camera, filled from 0 to 1.
  void AddHealthBarToDraw(float level, Color color, Vec3 position, float widthFactor = 1) const;

 private:
  void OnCreate() override { Instance = this; }

  AUTHORED(DrawAllHealthPointsComponent, Component, (materialHealthBar, sizeBar, border, colorBackground))
};

}  // namespace varnokast
