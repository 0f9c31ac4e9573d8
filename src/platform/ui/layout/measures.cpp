/*
 * Reads lengths and side widths from content, where four numbers name separate sides and shorter
 * forms apply equally to opposite ones.
 */
#include "platform/ui/layout/measures.h"

namespace varnokast {

void Codec<UiLength>::Read(const Node& node, UiLength& length, const Reading&) {
  length = node.Text() == "fit" ? UiLength() : UiLength(ReadAs<float>(node));
}

void Codec<UiSides>::Read(const Node& node, UiSides& sides, const Reading&) {
  if (node.IsList() && node.Items().size() == 4) {
    const auto [left, top, right, bottom] = ReadAs<std::array<float, 4>>(node);
    // `[1, 2, 3, 4]` becomes low (1, 4) and high (3, 2).
    sides = {{left, bottom}, {right, top}};
  } else {
    sides.low = sides.high = ReadAs<Vec2>(node);
  }
}

}  // namespace varnokast
