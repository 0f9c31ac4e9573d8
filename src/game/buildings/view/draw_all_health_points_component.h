#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace varnokast {

class Material;

/// Draws all the health and quantity bars of a frame in one draw call, facing the main camera.
class DrawAllHealthPointsComponent : public Component {
 public:
  static inline Published<DrawAllHealthPointsComponent> Instance;

  Ref<Material> materialHealthBar;
  Color backgroundColor;
  float height = 0.16f;  ///< metres

  /// For this frame. Those beyond a frame's 300th are left out.
  void AddHealthBarToDraw(float level, Color color, Vec3 position, float width = 1.2f);

 private:
  struct Bar {
    float level;
    Color color;
    Vec3 position;
    float width;
  };

  void OnCreate() override { Instance = this; }
  void OnLateUpdate() override;

  std::vector<Bar> bars;

  AUTHORED(DrawAllHealthPointsComponent, Component, (materialHealthBar, backgroundColor, height))
};

}  // namespace varnokast
