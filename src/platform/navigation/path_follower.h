#pragma once

#include "platform/navigation/crowd/walker.h"
#include "platform/scene/component.h"

namespace varnokast {

class Path;

/// Walks its object to a destination, round walls and other followers, while it is enabled and the scene has a
/// `Navigation`. It changes only the object's X and Z.
class PathFollower : public Component {
 public:
  float radius = 0.3f;
  float maxSpeed = 3.0f;  ///< metres a second
  float acceleration = 30.0f;  ///< metres a second, each second
  float stopDistance = 0.5f;  ///< from the end of the path, at which it counts as reached
  /// Standing followers make way for their own team only.
  int team = 0;
  /// When false it neither walks nor is pushed.
  bool canMove = true;

  /// A destination that cannot be reached stands for the nearest point that can. Giving the current one again is cheap,
  /// and only has the path checked against the ground as it is now.
  void SetDestination(Vec3 destination) { walker.Order(XZ(destination)); }
  Vec3 Destination() const { return FromXZ(walker.Destination()); }
  /// Follows a path that is done, with its end as the destination.
  void SetPath(const Path& path);

  /// False from a new destination on. It also becomes true next to whoever has taken the spot.
  bool ReachedEndOfPath() const { return walker.HasArrived(); }
  /// Along the path: infinite until there is one, and 0 once its end is reached.
  float RemainingDistance() const { return walker.RemainingDistance(); }

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;
  Walker& BeginStep();
  void EndStep();
  /// The crowd has moved its walker since the last step began.
  bool Moved() const { return walker.position != XZ(lastPosition); }

  static inline PerRuntime<std::vector<PathFollower*>> enabledFollowers;

  Walker walker;
  Vec3 lastPosition;  ///< where it left the object; any other position means that somebody moved it

  AUTHORED(PathFollower, Component, (radius, maxSpeed, acceleration, stopDistance, team, canMove))
};

}  // namespace varnokast
