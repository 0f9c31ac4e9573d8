/*
 * Numbers each unbroken stretch of open nodes in a row as a run, and joins runs that touch across
 * rows in a union-find held in `roots`. A last pass points each run straight at its root, so that
 * At needs no walk, and adds up the node counts.
 */
#include "platform/navigation/graph/region_map.h"

#include <algorithm>

#include "platform/navigation/graph/bit_lines.h"

namespace varnokast {

void RegionMap::Rebuild(const BitLines& rows, int width, int depth) {
  rowLength = width;
  runs.assign(static_cast<std::size_t>(width) * depth, kClosed);
  roots.assign(1, kClosed);
  sizes.assign(1, 0);

  for (int z = 0; z < depth; ++z) {
    int* row = &runs[static_cast<std::size_t>(z) * width];
    for (int x = 0; x < width; ++x) {
      if (!rows.IsOpen(z, x)) continue;
      const int run = static_cast<int>(roots.size());
      const int first = x;
      roots.push_back(run);
      for (int joined = kClosed; rows.IsOpen(z, x); ++x) {
        row[x] = run;
        const int below = z > 0 ? row[x - width] : kClosed;
        if (below == kClosed || below == joined) continue;
        joined = below;
        const auto [low, high] = std::minmax({Root(run), Root(below)});
        // The lower number becomes the root, so the last pass meets a root before the runs that
        // add to it.
        roots[high] = low;
      }
      sizes.push_back(x - first);
    }
  }

  for (int run = 1; run < std::ssize(roots); ++run) {
    roots[run] = Root(run);
    if (roots[run] != run) sizes[roots[run]] += sizes[run];
  }
}

int RegionMap::Root(int run) {
  while (roots[run] != run) run = roots[run] = roots[roots[run]];
  return run;
}

}  // namespace varnokast
