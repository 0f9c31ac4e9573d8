#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnokast {

class BitLines;

/// Numbers the connected areas of open nodes, so that "can I get there?" costs one comparison. Nobody cuts a corner,
/// so nodes connect through their sides only.
class RegionMap {
 public:
  static constexpr int kClosed = 0;

  void Rebuild(const BitLines& rows, int width, int depth);

  /// The region of a node inside the grid.
  int At(int x, int z) const { return roots[runs[static_cast<std::size_t>(z) * rowLength + x]]; }
  int NodeCount(int region) const { return sizes[region]; }

 private:
  int Root(int run);

  int rowLength = 0;
  std::vector<int> runs;  ///< for each node, the unbroken stretch of its row that it belongs to
  std::vector<int> roots;  ///< for each run
  std::vector<int> sizes;  ///< for each root
};

}  // namespace varnokast
