/*
 * Turns orders and planned routes into a next corner to walk to, and judges progress after a move.
 * `Order` and `AskRefresh` only raise a request; the old route stays in use until `Follow` brings
 * an answer. `NoteProgress` moves `corner` along the route until `Arrive` ends the walk.
 */
#include "platform/navigation/crowd/walker.h"

#include <algorithm>

#include "platform/navigation/graph/grid_graph.h"
#include "platform/navigation/search/route_planner.h"

namespace varnokast {

void Walker::Order(Vec2 goal) {
  constexpr float kStillThere = 1.5f;
  const bool planned = !route.points.empty() && planning != Planning::NewOrder;
  if (planned && goal == destination && !(arrived && Distance(position, arrivedAt) > kStillThere)) {
    if (!arrived || Distance(spot, destination) > stopDistance) AskRefresh();
    return;
  }
  // A chase renews its order all the time, and must still notice that it is stuck.
  if (!walking || Distance(goal, destination) > kStillThere) stalledTime = detourSide = 0;
  destination = goal;
  // `planningWait` runs on, so a chase that keeps changing its goal does not lose its place in the
  // queue.
  planning = Planning::NewOrder;
  arrived = false;
}

void Walker::Follow(const Route& planned) {
  const bool refreshed = planning == Planning::Refresh;
  // Cleared before `Arrive`, which reports no arrival while a new order is pending.
  planning = Planning::None;
  planningWait = 0;
  if (planned.points.size() < 2) {
    route.points.clear();
    return Arrive();
  }
  // One that has arrived sets off again only if the ground now lets it come clearly closer.
  if (refreshed && arrived &&
      Distance(planned.points.back(), destination) + stopDistance > Distance(route.points.back(), destination)) {
    // With a `stopDistance` of 0.5 and the old end 2 m from the goal, a new end at 1.6 m is
    // dropped and one at 1.5 m is taken.
    return;
  }
  route = planned;
  spot = route.points.back();
  TurnTo(1);
  walking = true;
  arrived = false;
}

void Walker::Halt() {
  route.points.clear();
  planning = Planning::None;
  walking = arrived = false;
  stride = velocity = {};
}

void Walker::Place(Vec2 point) {
  position = point;
  if (arrived) {
    walking = false;
  } else if (walking) {
    planning = Planning::NewOrder;
  }
}

float Walker::RemainingDistance() const {
  if (arrived) return 0;
  if (planning == Planning::NewOrder || !walking) return kInfinity;
  float distance = Distance(position, NextCorner());
  for (size_t index = corner + 1; index < route.points.size(); ++index) {
    distance += Distance(route.points[index - 1], route.points[index]);
  }
  return distance;
}

void Walker::ReviewRoute(const GridGraph& graph) {
  size_t next = corner;
  while (next + 1 < route.points.size() &&
         graph.IsLineClear(position, route.points[next + 1], RoutePlanner::kLineMargin))
    ++next;
  if (next != corner) return TurnTo(next);
  if (!graph.IsLineClear(position, NextCorner(), 0)) AskRefresh();
}

void Walker::NoteProgress(float travelled, float seconds) {
  constexpr float kOnTheSpot = 0.02f;
  constexpr float kCornerReach = 0.25f;
  constexpr float kStalledShare = 0.3f;
  const bool stalled = travelled < kStalledShare * maxSpeed * seconds;
  // Stalling adds up without limit, but the first progress cuts it to 1 s at most, so even a long
  // jam is forgotten within about a second of getting on.
  stalledTime = stalled ? stalledTime + seconds : std::clamp(stalledTime - seconds, 0.0f, 1.0f);
  if (stalledTime == 0) detourSide = 0;

  const float distance = Distance(position, NextCorner());
  if (!IsOnLastLeg()) {
    if (distance < kCornerReach) TurnTo(corner + 1);
  } else if (distance <= kOnTheSpot || (arrived && stalled)) {
    Arrive();
  } else if (distance <= stopDistance && planning != Planning::NewOrder) {
    // `walking` stays set, so the walker eases on towards the exact spot until it is there or
    // stalls.
    arrived = true;
    arrivedAt = position;
  }
}

void Walker::TurnTo(size_t index) {
  corner = index;
  nextCorner = route.points[index];
}

void Walker::Arrive() {
  walking = false;
  arrived = planning != Planning::NewOrder;
  arrivedAt = position;
  stride = {};
}

void Walker::AskRefresh() {
  // A pending new order is never lowered to a refresh, which would cost it its lead in the queue.
  if (planning == Planning::None) planning = Planning::Refresh;
}

}  // namespace varnokast
