#pragma once

#include <optional>
#include <span>

#include "platform/navigation/search/jump_search.h"
#include "platform/navigation/search/route.h"

namespace varnokast {

/// Turns any start and any targets into a straightened route. The ends are first moved onto ground of one region, so a
/// search never runs for a goal that it cannot reach.
class RoutePlanner {
 public:
  /// The room that a straight stretch leaves beside a wall. A walker that touches a wall's corner still has this much.
  static constexpr float kLineMargin = 0.2f;

  explicit RoutePlanner(const GridGraph& graph);

  /// Plans the route to the target that is nearest on foot.
  void Plan(Vec2 start, std::span<const Vec2> targets, Route& route);

  /// Makes a route out of the middle of a long one whose ends are close by, which costs no search and keeps a group on
  /// one side of each obstacle. False when that does not work out.
  bool Join(const Route& lead, Vec2 start, Vec2 target, Route& route) const;

  /// Where somebody at the point can stand: there, or else on the nearest walkable ground, leaning towards `heading`
  /// and avoiding tiny enclosed pockets. Empty when nothing is walkable.
  std::optional<Vec2> Foothold(Vec2 point, Vec2 heading) const;

  /// Grows with the work done; one unit is about a tenth of a microsecond.
  uint64_t Effort() const { return search.Effort() + scanEffort; }

 private:
  struct Goal {
    Vec2 point;
    float distance;  ///< from the start, as the crow flies
    int target;
  };

  /// The point nearest to `point`, within `reach`, in a region that `accepts` takes. Near ties go to the side of
  /// `bias`.
  template <typename Accepts>
  std::optional<Vec2> Nearest(Vec2 point, Vec2 bias, float reach, Accepts accepts) const;
  /// Where a complete route to the target would end, if the target is not cut off from the start.
  std::optional<Vec2> Approach(Vec2 target, Vec2 start, int region) const;
  void TryGoal(Vec2 start, const Goal& goal, Route& route);
  void Straighten(std::vector<Vec2>& points) const;

  const GridGraph& graph;
  JumpSearch search;
  std::vector<Goal> goals;
  std::vector<Vec2> trial;
  mutable uint64_t scanEffort = 0;
};

}  // namespace varnokast
