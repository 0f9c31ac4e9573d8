#pragma once

#include "platform/render/draw_queue.h"

namespace varnokast {

/// Triangles over the finished picture. Positions are pixels, with a z of 0; colours are not premultiplied.
struct OverlayBatch {
  const Texture* texture = nullptr;
  std::vector<LooseVertex> vertices;
};

}  // namespace varnokast
