/*
 * Steps a crowd in a fixed order: mend footing and routes, plan what was asked for, then move.
 * Requests travel through each walker's `planning` flag: the checks here and the walker's own
 * orders raise it, `PlanRoutes` answers it, and `Follow` clears it. `waiting` and `planned` are
 * scratch, overwritten as planning goes on.
 */
#include "platform/navigation/crowd/crowd.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/crowd/walker.h"
#include "platform/navigation/graph/grid_graph.h"
#include "platform/navigation/search/route_planner.h"

namespace varnokast {

void Crowd::Step(std::span<Walker* const> walkers, float seconds, uint64_t effortLimit) {
  constexpr size_t kStepsBetweenReviews = 4;
  constexpr float kLongestSlice = 0.04f;  ///< seconds
  constexpr int kMostSlices = 8;

  const bool groundChanged = checkedRevision != graph.Revision();
  checkedRevision = graph.Revision();
  size_t turn = ++steps;
  for (Walker* walker : walkers) {
    // Spreads the reviews: of the first four walkers, the one at index 2 has its turn on step 1
    // and the one at index 1 on step 2. Counted before the skips below, so standing walkers do not
    // shift the others' turns.
    const bool reviewed = ++turn % kStepsBetweenReviews == 0;
    if (!walker->canMove) continue;
    if (groundChanged || !graph.IsWalkable(walker->position)) FindFooting(*walker);
    if (!walker->walking) continue;
    if (groundChanged) CheckRoute(*walker);
    if (reviewed) walker->ReviewRoute(graph);
  }
  PlanRoutes(walkers, effortLimit);

  if (seconds <= 0) return;
  // 0.1 s makes three slices of 0.033 s. Past 0.32 s the cap holds and the slices grow longer
  // instead.
  const int slices = std::min(static_cast<int>(std::ceil(seconds / kLongestSlice)), kMostSlices);
  for (int slice = 0; slice < slices; ++slice) avoidance.Step(walkers, seconds / static_cast<float>(slices));
}

void Crowd::FindFooting(Walker& walker) const {
  const bool ordered = walker.walking || walker.planning != Walker::Planning::None;
  const std::optional<Vec2> foothold =
      planner.Foothold(walker.position, ordered ? walker.destination : walker.position);
  if (!foothold) return;
  if (graph.IsWalkable(walker.position)) {
    walker.position = *foothold;
  } else {
    // Off walkable ground the old route no longer fits, so `Place` has an unfinished walk planned
    // as a new order.
    walker.Place(*foothold);
  }
}

void Crowd::CheckRoute(Walker& walker) const {
  const std::vector<Vec2>& points = walker.route.points;
  for (size_t index = walker.corner; index < points.size(); ++index) {
    const Vec2 from = index == walker.corner ? walker.position : points[index - 1];
    if (!graph.IsLineClear(from, points[index], 0)) return walker.AskRefresh();
  }
}

void Crowd::PlanRoutes(std::span<Walker* const> walkers, uint64_t effortLimit) {
  waiting.clear();
  for (Walker* walker : walkers) {
    if (walker->planning == Walker::Planning::None) continue;
    if (graph.IsLineClear(walker->position, walker->destination, RoutePlanner::kLineMargin)) {
      Plan(*walker);
    } else {
      ++walker->planningWait;
      waiting.push_back(walker);
    }
  }

  // A player is waiting to see a new order obeyed, so it counts as having waited longer than a refresh.
  constexpr uint32_t kNewOrderLead = 30;
  std::ranges::sort(waiting, std::greater(), [](const Walker* walker) {
    return walker->planningWait + (walker->planning == Walker::Planning::NewOrder ? kNewOrderLead : 0);
  });
  Route lead;
  for (Walker* walker : waiting) {
    if (planner.Join(lead, walker->position, walker->destination, planned)) {
      walker->Follow(planned);
    } else if (lead.state == PathState::Pending || planner.Effort() < effortLimit) {
      Plan(*walker);
      lead = planned;
    }
  }
}

void Crowd::Plan(Walker& walker) {
  planner.Plan(walker.position, {&walker.destination, 1}, planned);
  walker.Follow(planned);
}

}  // namespace varnokast
