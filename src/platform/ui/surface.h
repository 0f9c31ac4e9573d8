#pragma once

#include <optional>
#include <vector>

#include "platform/ui/ui_color.h"

namespace varnokast {

/// A shadow fades across the outline; a glow fades inwards from it.
enum class LayerShape { Fill, Edge, Shadow, Glow };
DESCRIBE_ENUM(LayerShape, Fill, Edge, Shadow, Glow)

/// One rounded rectangle of a surface. Lengths are points.
struct SurfaceLayer {
  LayerShape shape = LayerShape::Fill;
  UiColor color;
  std::optional<UiColor> bottomColor;  ///< for a vertical gradient
  float width = 1;  ///< of an edge's line or of a fade
  float inset = 0;
  float lift = 0;  ///< raises the lower side alone, baring the layer below as a lip
  float drop = 0;  ///< lowers the whole layer
  RECORD(SurfaceLayer, (shape, color, bottomColor, width, inset, lift, drop))
};

/// A themed background that fits any rectangle, drawn layer by layer.
struct Surface {
  float radius = 0;  ///< points; never more than half the shorter side, so a large one makes pills and discs
  std::vector<SurfaceLayer> layers;
  RECORD(Surface, (radius, layers))
};

}  // namespace varnokast
