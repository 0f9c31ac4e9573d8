/*
 * Plans in three stages: Foothold puts the start on walkable ground, Approach finds an end for
 * each target in the start's region, and TryGoal measures the ends one by one and keeps the
 * shortest route. If no target has such an end, the route leads to the reachable point nearest to
 * the closest target. Join bypasses all this by borrowing the corners of a finished route. Scans
 * and line checks add to `scanEffort`, which Effort reports together with the search's own count.
 */
#include "platform/navigation/search/route_planner.h"

#include <algorithm>

#include "platform/navigation/graph/grid_graph.h"
#include "platform/navigation/graph/ring_scan.h"

namespace varnokast {
namespace {

float PolylineLength(const std::vector<Vec2>& points) {
  float length = 0;
  for (size_t index = 1; index < points.size(); ++index) length += Distance(points[index - 1], points[index]);
  return length;
}

}  // namespace

RoutePlanner::RoutePlanner(const GridGraph& graph) : graph(graph), search(graph) {}

// The point must lie inside the grid, as its node is looked up unchecked; callers clamp it first.
// If that node is accepted, no scan is needed.
template <typename Accepts>
std::optional<Vec2> RoutePlanner::Nearest(Vec2 point, Vec2 bias, float reach, Accepts accepts) const {
  constexpr float kBiasWeight = 0.05f;
  constexpr uint64_t kNodesPerEffort = 64;
  const RegionMap& regions = graph.Regions();
  const auto accepted = [&](int x, int z) {
    const int region = regions.At(x, z);
    return region != RegionMap::kClosed && accepts(region);
  };
  if (accepted(static_cast<int>(point.x), static_cast<int>(point.y))) return graph.KeepClear(point);

  const float biasDistance = Distance(point, bias);
  std::optional<Vec2> nearest;
  float bestScore = kInfinity;
  uint64_t scanned = 0;
  ScanRings(graph, point, reach, [&](int x, int z) {
    ++scanned;
    if (!accepted(x, z)) return;
    const Vec2 corner(x, z);
    const Vec2 spot = glm::clamp(point, corner + GridGraph::kWallClearance, corner + (1 - GridGraph::kWallClearance));
    const float distance = Distance(spot, point);
    // The bias term is negative for spots closer to `bias` than the point itself, and weighs
    // little enough to settle only near ties.
    const float score = distance + kBiasWeight * (Distance(spot, bias) - biasDistance);
    if (distance > reach || score >= bestScore) return;
    nearest = spot;
    bestScore = score;
    // A spot at distance d is at most d closer to `bias`, so it scores at least 0.95 d. With a
    // best score of 1.9, nothing beyond 1.9 / 0.95 = 2 can win, and the smaller reach also ends
    // the ring scan early.
    reach = std::min(reach, score / (1 - kBiasWeight));
  });
  scanEffort += 1 + scanned / kNodesPerEffort;
  return nearest;
}

std::optional<Vec2> RoutePlanner::Foothold(Vec2 point, Vec2 heading) const {
  constexpr int kPocketNodes = 24;
  constexpr float kPocketDetour = 3.0f;
  point = graph.Clamp(point);
  if (graph.IsWalkable(point)) return graph.KeepClear(point);

  heading = graph.Clamp(heading);
  const std::optional<Vec2> nearest = Nearest(point, heading, kInfinity, [](int) { return true; });
  if (!nearest) return std::nullopt;
  // Looks up to 3 further than the nearest ground for a region of at least 25 nodes, and settles
  // for the pocket if there is none. A point that is already walkable stays where it is, pocket or
  // not.
  const auto roomy = [&](int region) { return graph.Regions().NodeCount(region) > kPocketNodes; };
  return Nearest(point, heading, Distance(*nearest, point) + kPocketDetour, roomy).value_or(*nearest);
}

std::optional<Vec2> RoutePlanner::Approach(Vec2 target, Vec2 start, int region) const {
  constexpr float kEquallyNear = 0.25f;
  // How deep the target lies in unwalkable ground. At a depth of 1.5, the start's region must
  // offer a spot within 1.75; otherwise the target counts as cut off.
  const float depth = graph.IsWalkable(target) ? 0 : Distance(target, Nearest(target, target, kInfinity, [](int) {
                                                                        return true;
                                                                      }).value_or(target));
  return Nearest(target, start, depth + kEquallyNear, [&](int other) { return other == region; });
}

void RoutePlanner::Plan(Vec2 from, std::span<const Vec2> targets, Route& route) {
  route.state = PathState::Failed;
  route.points.clear();
  route.length = 0;
  route.target = -1;
  const std::optional<Vec2> foothold = targets.empty() ? std::nullopt : Foothold(from, targets.front());
  if (!foothold) return;
  const Vec2 start = *foothold;
  const int region = graph.Regions().At(static_cast<int>(start.x), static_cast<int>(start.y));

  goals.clear();
  for (int target = 0; target < std::ssize(targets); ++target) {
    if (const std::optional<Vec2> end = Approach(graph.Clamp(targets[target]), start, region)) {
      goals.push_back({*end, Distance(start, *end), target});
    }
  }
  route.state = goals.empty() ? PathState::Partial : PathState::Complete;
  if (goals.empty()) {
    const Vec2 closest = std::ranges::min(targets, {}, [&](Vec2 target) { return Distance(start, target); });
    const auto reachable = [&](int other) { return other == region; };
    // The target of -1 carries over into the route and marks that no target was reached.
    goals.push_back({Nearest(graph.Clamp(closest), start, kInfinity, reachable).value_or(start), 0, -1});
  }

  std::ranges::sort(goals, {}, [](const Goal& goal) { return std::pair(goal.distance, goal.target); });
  route.length = kInfinity;
  for (const Goal& goal : goals) {
    // No path is shorter than the straight line. Once a route of length 12 is found, a goal 13
    // away cannot beat it, nor can those sorted after it.
    if (goal.distance >= route.length) break;
    TryGoal(start, goal, route);
  }
}

bool RoutePlanner::Join(const Route& lead, Vec2 start, Vec2 target, Route& route) const {
  constexpr float kShortestLead = 30.0f;
  constexpr float kGroupSpread = 12.0f;
  constexpr ptrdiff_t kCornersTried = 4;
  const std::vector<Vec2>& points = lead.points;
  if (lead.length < kShortestLead || !graph.IsWalkable(target) || Distance(start, points.front()) > kGroupSpread ||
      Distance(target, points.back()) > kGroupSpread) {
    return false;
  }

  const Vec2 end = graph.KeepClear(target);
  // Finds the furthest of the lead's first corners that the start can see, and below the earliest
  // of its last ones that sees the end. Index 0 and the last index are the lead's own ends, so
  // landing there means that no corner fits.
  ptrdiff_t first = std::min(kCornersTried, std::ssize(points) - 2);
  while (first > 0 && !graph.IsLineClear(start, points[first], kLineMargin)) --first;
  ptrdiff_t last = std::max(first, std::ssize(points) - 1 - kCornersTried);
  while (last + 1 < std::ssize(points) && !graph.IsLineClear(points[last], end, kLineMargin)) ++last;
  if (first == 0 || last + 1 == std::ssize(points)) return false;

  // Takes one point more on either side, to be overwritten by the new ends. With `first` 4 and
  // `last` 5, points 3 to 6 are copied, and corners 4 and 5 survive.
  route.points.assign(points.begin() + first - 1, points.begin() + last + 2);
  route.points.front() = start;
  route.points.back() = end;
  route.state = PathState::Complete;
  route.length = PolylineLength(route.points);
  route.target = 0;
  return true;
}

void RoutePlanner::TryGoal(Vec2 start, const Goal& goal, Route& route) {
  ++scanEffort;
  if (graph.IsLineClear(start, goal.point, kLineMargin)) {
    trial = {start, goal.point};
  } else {
    // The best length so far bounds the search, so a goal that cannot improve on it is given up
    // early.
    if (!search.Find(start, goal.point, route.length, trial)) return;
    // The search yields node centres, so the exact ends are added around them.
    trial.insert(trial.begin(), start);
    trial.push_back(goal.point);
    scanEffort += trial.size();
    Straighten(trial);
  }
  const float length = PolylineLength(trial);
  if (length >= route.length) return;
  route.points = trial;
  route.length = length;
  route.target = goal.target;
}

void RoutePlanner::Straighten(std::vector<Vec2>& points) const {
  size_t kept = 0;
  for (size_t index = 1; index + 1 < points.size(); ++index) {
    // Drops a point when the last kept one sees past it to the next. `kept` never overtakes
    // `index`, so writing in place destroys nothing unread.
    if (!graph.IsLineClear(points[kept], points[index + 1], kLineMargin)) points[++kept] = points[index];
  }
  points[++kept] = points.back();
  points.resize(kept + 1);
}

}  // namespace varnokast
