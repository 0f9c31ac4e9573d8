/*
 * Searches the grid best first, from a heap of candidates. Find seeds the heap with the start;
 * Expand takes the most promising node and jumps in the directions that its parent leaves worth
 * trying; a jump that meets a turning point hands it to Offer, which records its cost and parent
 * and queues it. At the goal, Find follows the parents back to the start and reverses them.
 */
#include "platform/navigation/search/jump_search.h"

#include <algorithm>
#include <numbers>

#include "platform/navigation/graph/grid_graph.h"

namespace varnokast {
namespace {

constexpr float kEstimateWeight = 1.2f;

/// Length of the shortest way in straight and diagonal steps over open ground.
float OctileDistance(Vec2i from, Vec2i to) {
  // From (0, 0) to (5, 2) it takes two diagonal steps and three straight ones: 5 + 0.414 * 2 =
  // 5.83.
  const Vec2i span = glm::abs(to - from);
  return static_cast<float>(std::max(span.x, span.y)) +
         (std::numbers::sqrt2_v<float> - 1) * static_cast<float>(std::min(span.x, span.y));
}

}  // namespace

JumpSearch::JumpSearch(const GridGraph& graph)
    : graph(graph), visits(static_cast<size_t>(graph.Width()) * graph.Depth()) {}

bool JumpSearch::Find(Vec2i start, Vec2i goal, float maxLength, std::vector<Vec2>& turns) {
  // Steps between node centres overstate a straightened path's length by up to this much.
  costLimit = maxLength * 1.1f + 2;
  target = goal;
  // A new number makes the visits of earlier searches stale, which saves clearing the whole array.
  ++search;
  // The start is its own parent, which gives Expand a zero step and so all eight directions.
  visits[Index(start)] = {search, Index(start)};
  open.assign(1, {0, static_cast<int16_t>(start.x), static_cast<int16_t>(start.y)});

  while (!open.empty()) {
    std::pop_heap(open.begin(), open.end());
    Vec2i node(open.back().x, open.back().z);
    open.pop_back();
    if (node != goal) {
      Expand(node);
      continue;
    }
    turns.assign(1, Vec2(node) + 0.5f);
    while (node != start) {
      node = NodeAt(visits[Index(node)].parent);
      turns.push_back(Vec2(node) + 0.5f);
    }
    std::ranges::reverse(turns);
    return true;
  }
  return false;
}

void JumpSearch::Expand(Vec2i node) {
  Visit& visit = visits[Index(node)];
  // Offer queues a node again when it finds a cheaper way there, so the later copies end here.
  if (visit.closed) return;
  visit.closed = true;
  ++effort;

  const Vec2i step = glm::sign(node - NodeAt(visit.parent));
  if (step.x == 0 && step.y == 0) {
    for (const int sign : {-1, 1}) {
      JumpStraight(node, {sign, 0});
      JumpStraight(node, {0, sign});
      JumpDiagonal(node, {sign, 1});
      JumpDiagonal(node, {sign, -1});
    }
  } else if (step.x != 0 && step.y != 0) {
    JumpStraight(node, {step.x, 0});
    JumpStraight(node, {0, step.y});
    JumpDiagonal(node, step);
  } else {
    JumpStraight(node, step);
    for (const int sign : {-1, 1}) {
      const Vec2i side = Vec2i(step.y, step.x) * sign;
      // A side is worth a turn only just past a wall's end. With the node behind it open too, a
      // way that is no longer gets there without this node.
      if (!IsOpen(node + side) || IsOpen(node + side - step)) continue;
      JumpStraight(node, side);
      JumpDiagonal(node, step + side);
    }
  }
}

void JumpSearch::JumpStraight(Vec2i from, Vec2i step) {
  if (const int run = StraightRun(from, step)) Offer(from + step * run, from);
}

void JumpSearch::JumpDiagonal(Vec2i from, Vec2i step) {
  const Vec2i alongX(step.x, 0);
  const Vec2i alongZ(0, step.y);
  for (Vec2i node = from; IsOpen(node + alongX) && IsOpen(node + alongZ) && IsOpen(node + step);) {
    node += step;
    // Stops where a straight jump would find something, since a path may have to leave the
    // diagonal here.
    if (node == target || StraightRun(node, alongX) || StraightRun(node, alongZ)) return Offer(node, from);
  }
}

int JumpSearch::StraightRun(Vec2i from, Vec2i step) const {
  const int along = step.x != 0 ? 0 : 1;
  const BitLines& lines = along == 0 ? graph.Rows() : graph.Columns();
  const int line = from[1 - along];
  const int stop = lines.NextStop(line, from[along], step[along]);
  // From 7 to a stop at 3, with a step of -1, the run is (3 - 7) * -1 = 4.
  const int run = (stop - from[along]) * step[along];
  if (target[1 - along] == line) {
    const int toTarget = (target[along] - from[along]) * step[along];
    if (toTarget > 0 && toTarget < run) return toTarget;
  }
  return lines.IsOpen(line, stop) ? run : 0;
}

void JumpSearch::Offer(Vec2i node, Vec2i parent) {
  const float cost = visits[Index(parent)].cost + OctileDistance(parent, node);
  const float ahead = OctileDistance(node, target);
  Visit& visit = visits[Index(node)];
  // The estimate is tested without its weight: it then never exceeds the way that is left, so no
  // path within the limit is lost.
  if (cost + ahead > costLimit || (visit.search == search && (visit.closed || visit.cost <= cost))) return;
  visit = {search, Index(parent), cost};
  open.push_back({cost + kEstimateWeight * ahead, static_cast<int16_t>(node.x), static_cast<int16_t>(node.y)});
  std::push_heap(open.begin(), open.end());
}

bool JumpSearch::IsOpen(Vec2i node) const { return graph.Rows().IsOpen(node.y, node.x); }
int JumpSearch::Index(Vec2i node) const { return node.y * graph.Width() + node.x; }
Vec2i JumpSearch::NodeAt(int index) const { return {index % graph.Width(), index / graph.Width()}; }

}  // namespace varnokast
