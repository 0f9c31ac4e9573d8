/*
 * Copies a follower's settings into its walker before the crowd's step, and the walker's new
 * position onto the object after it.
 */
#include "platform/navigation/path_follower.h"

#include "platform/navigation/path.h"

namespace varnokast {

void PathFollower::SetPath(const Path& path) {
  walker.Halt();
  SetDestination(path.EndPoint());
  walker.Follow(path.route);
}

void PathFollower::OnEnable() {
  enabledFollowers->push_back(this);
  lastPosition = Position();
  walker.Place(XZ(lastPosition));
}

void PathFollower::OnDisable() { std::erase(*enabledFollowers, this); }

Walker& PathFollower::BeginStep() {
  if (std::exchange(lastPosition, Position()) != Position()) walker.Place(XZ(lastPosition));
  walker.radius = radius;
  walker.maxSpeed = maxSpeed;
  walker.acceleration = acceleration;
  walker.stopDistance = stopDistance;
  walker.team = team;
  walker.canMove = canMove;
  return walker;
}

void PathFollower::EndStep() {
  if (!Moved()) return;
  GetObject().SetPosition(FromXZ(walker.position, lastPosition.y));
  // Reads the position back from the object, so that the next BeginStep does not take this move
  // for somebody else's and place the walker anew.
  lastPosition = Position();
}

}  // namespace varnokast
