#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"

namespace varnokast {

class GridGraph;

/// Jump-point search: A* that skips along straight and diagonal lines and queues only the nodes where a path may have
/// to turn round a corner. Diagonal steps need both side nodes open.
///
/// The estimate is slightly inflated, which spares most of the search on cluttered ground for paths a few percent
/// longer than the shortest.
class JumpSearch {
 public:
  explicit JumpSearch(const GridGraph& graph);

  /// Fills `turns` with the centres of the path's turning nodes, both ends included. Both nodes must be walkable. Gives
  /// up, and returns false, once the path is sure to be longer than `maxLength`.
  bool Find(Vec2i start, Vec2i goal, float maxLength, std::vector<Vec2>& turns);

  /// Nodes expanded so far: a measure of time spent that is the same on every machine.
  uint64_t Effort() const { return effort; }

 private:
  struct Visit {
    uint32_t search = 0;
    int parent = 0;
    float cost = 0;
    bool closed = false;
  };
  struct Candidate {
    float estimate;
    int16_t x;
    int16_t z;
    bool operator<(const Candidate& other) const { return estimate > other.estimate; }
  };

  void Expand(Vec2i node);
  void JumpStraight(Vec2i from, Vec2i step);
  void JumpDiagonal(Vec2i from, Vec2i step);
  /// How many nodes on the next turning point lies, or 0 where the line ends in a wall.
  int StraightRun(Vec2i from, Vec2i step) const;
  void Offer(Vec2i node, Vec2i parent);
  bool IsOpen(Vec2i node) const;
  int Index(Vec2i node) const;
  Vec2i NodeAt(int index) const;

  const GridGraph& graph;
  std::vector<Visit> visits;
  std::vector<Candidate> open;
  Vec2i target{};
  float costLimit = 0;
  uint32_t search = 0;
  uint64_t effort = 0;
};

}  // namespace varnokast
