#pragma once

#include <cstdint>

#include "platform/base/math.h"
#include "platform/navigation/search/route.h"

namespace varnokast {

class GridGraph;

/// One member of a crowd: its body, its order, and how far along its route it is.
class Walker {
 public:
  Vec2 position{};
  Vec2 velocity{};  ///< metres a second, as last moved, shoves included
  float radius = 0.3f;
  float maxSpeed = 3.0f;
  float acceleration = 30.0f;
  float stopDistance = 0.5f;
  int team = 0;
  bool canMove = true;

  /// Gives a new order. Repeating the current one only has its route checked against the ground as it is now.
  void Order(Vec2 goal);
  /// Takes a planned route for the current order.
  void Follow(const Route& planned);
  /// Forgets the order and stands.
  void Halt();
  /// Puts the walker somewhere else. An unfinished order goes on from there.
  void Place(Vec2 point);

  Vec2 Destination() const { return destination; }
  bool HasArrived() const { return arrived; }
  float RemainingDistance() const;

 private:
  friend class Crowd;
  friend class Avoidance;

  enum class Planning { None, Refresh, NewOrder };

  /// Skips the corners that need not be walked to, and notices when the way to the next one is lost.
  void ReviewRoute(const GridGraph& graph);
  /// Notes arrival and stalling after a move of `travelled` metres towards the next corner.
  void NoteProgress(float travelled, float seconds);
  void Arrive();
  void AskRefresh();
  bool IsOnLastLeg() const { return corner + 1 >= route.points.size(); }
  Vec2 NextCorner() const { return nextCorner; }
  /// Makes the route's point of that index the next corner.
  void TurnTo(size_t index);

  Vec2 destination{};
  Route route;
  size_t corner = 0;
  // The route's points lie elsewhere in memory, so a step reads these two copies of them instead.
  Vec2 nextCorner{};  ///< the point at `corner`
  Vec2 spot{};  ///< the last point, while there is one
  Planning planning = Planning::None;
  uint32_t planningWait = 0;  ///< steps
  bool walking = false;  ///< outlasts `arrived` while the walker eases onto the exact spot
  bool arrived = false;
  Vec2 arrivedAt{};
  Vec2 stride{};  ///< the velocity that it is trying for
  float stalledTime = 0;  ///< seconds of little progress; drains again while it gets on
  float detourSide = 0;  ///< 1 or -1 while it works its way round an obstacle
  float detourStuckTime = 0;
  float squeezeTime = 0;  ///< seconds left in which it slips past those who come the other way
};

}  // namespace varnokast
