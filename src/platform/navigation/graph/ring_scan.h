#pragma once

#include <algorithm>

#include "platform/navigation/graph/grid_graph.h"

namespace varnokast {

/// Calls `visit(x, z)` for the nodes around a point inside the grid, in growing square rings, until a ring lies wholly
/// beyond `reach`. The visitor may shrink `reach` as it finds what it is looking for.
template <typename Visitor>
void ScanRings(const GridGraph& graph, Vec2 centre, const float& reach, Visitor visit) {
  const int x = static_cast<int>(centre.x);
  const int z = static_cast<int>(centre.y);
  const int lastRing = std::max({x, z, graph.Width() - 1 - x, graph.Depth() - 1 - z});
  visit(x, z);
  for (int ring = 1; ring <= lastRing && static_cast<float>(ring - 1) <= reach; ++ring) {
    for (const int row : {z - ring, z + ring}) {
      if (row < 0 || row >= graph.Depth()) continue;
      const int last = std::min(x + ring, graph.Width() - 1);
      for (int column = std::max(x - ring, 0); column <= last; ++column) visit(column, row);
    }
    for (const int column : {x - ring, x + ring}) {
      if (column < 0 || column >= graph.Width()) continue;
      const int last = std::min(z + ring - 1, graph.Depth() - 1);
      for (int row = std::max(z - ring + 1, 0); row <= last; ++row) visit(column, row);
    }
  }
}

}  // namespace varnokast
