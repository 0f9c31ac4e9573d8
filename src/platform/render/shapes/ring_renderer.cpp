/*
 * Redraws a ring or arc through its pen at every late update, following its object.
 */
#include "platform/render/shapes/ring_renderer.h"

namespace varnokast {

void RingRenderer::OnLateUpdate() {
  pen.layer = GetObject().GetLayer();
  pen.placement = GetObject().LocalToWorld();
  if (degrees >= 360) {
    pen.Ring({}, radius);
  } else if (degrees > 0) {
    // Angles here run from X towards Z.
    pen.Arc({}, radius, 90 - degrees, 90);
  }
}

}  // namespace varnokast
