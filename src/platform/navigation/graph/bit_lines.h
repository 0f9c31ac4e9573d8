#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnokast {

/// One bit a node, set where the node is open, so that a run of nodes is tested 64 at a time. A closed border of one
/// node surrounds the lines: -1 and the size are valid coordinates for reading.
class BitLines {
 public:
  /// All nodes start open.
  BitLines(int length, int count);

  bool IsOpen(int line, int position) const { return (Line(line)[(position + 1) >> 6] >> ((position + 1) & 63)) & 1; }
  void Set(int line, int position, bool open);

  /// Whether every node from `first` to `last`, inclusive, is open.
  bool IsRunOpen(int line, int first, int last) const;

  /// The first position after `position`, going by `step` (1 or -1), that is closed or at which a neighbouring line
  /// opens up after having been closed.
  int NextStop(int line, int position, int step) const;

 private:
  const uint64_t* Line(int line) const { return &words[static_cast<std::size_t>(line + 1) * stride + 1]; }

  int stride;  ///< words a line, with a spare one at each end for shifts to borrow from
  std::vector<uint64_t> words;
};

}  // namespace varnokast
