#pragma once

#include "platform/render/shapes/shapes.h"
#include "platform/scene/component.h"

namespace varnokast {

/// A ring, or an arc of one, that lies flat around its object and is drawn on its object's layer.
class RingRenderer : public Component {
 public:
  Pen pen;
  float radius = 1;  ///< metres
  float degrees = 360;  ///< clockwise from Z

 private:
  void OnLateUpdate() override;

  AUTHORED(RingRenderer, Component, (pen, radius, degrees))
};

}  // namespace varnokast
