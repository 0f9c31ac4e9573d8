#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/search/route.h"

namespace varnokast {

/// A requested path, to be polled. It is never done in the call that requested it.
class Path {
 public:
  bool IsDone() const { return route.state != PathState::Pending; }
  PathState State() const { return route.state; }
  /// The index of the target that a complete path leads to; otherwise -1.
  int ChosenTarget() const { return route.target; }
  float Length() const { return route.length; }

  /// At height 0. Empty for a failed path.
  std::vector<Vec3> Points() const;
  /// For a failed path, where it was to start.
  Vec3 EndPoint() const { return FromXZ(route.points.empty() ? start : route.points.back()); }

 private:
  friend class Navigation;
  friend class PathFollower;

  Vec2 start;
  std::vector<Vec2> targets;
  Route route;
};

/// Dropping the last copy releases the path, and cancels its search if that has not run.
using PathRequest = std::shared_ptr<const Path>;

}  // namespace varnokast
