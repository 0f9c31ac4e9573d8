#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"

namespace varnokast {

class GridGraph;
class Walker;

/// Moves walkers past each other, in two passes. Steering looks a little way ahead and bends each walker's course round
/// whoever it would run into. Separation then pushes apart the bodies that still overlap.
///
/// Of two that collide, the one that presses harder gives more ground, so a queue builds up no pressure and cannot
/// wedge itself in a gap. A standing walker gives way to its own team, but not to an enemy, nor to a friend that wants
/// the same spot: that one settles next to it.
class Avoidance {
 public:
  explicit Avoidance(const GridGraph& graph) : graph(graph) {}

  /// `seconds` must be short enough that nobody moves much more than its own radius.
  void Step(std::span<Walker* const> walkers, float seconds);

 private:
  /// What the passes need of a walker, packed and sorted so that neighbours lie close in memory.
  struct Body {
    Vec2 position;
    float radius;
    float cornerDistance = 0;
    Vec2 heading{};  ///< towards its next corner; zero while it stands
    float swerve = 0;  ///< to the right of the heading
    uint32_t shoves = 0;  ///< how often separation has moved it in this step
    // Its walker's, which hold still until the bodies are finished. Read once here, since the walkers lie far apart.
    Vec2 velocity{};
    Vec2 spot{};  ///< where its route ends
    float maxSpeed = 0;
    int team = 0;
    // The flags lie together at the end: the first four are the body's own in this step, the rest its walker's.
    bool walking = false;
    bool blocked = false;  ///< somebody that will not give way is right ahead
    bool touched = false;
    bool spotTaken = false;
    bool canMove = true;
    bool hasRoute = false;
    bool onLastLeg = false;
    bool arrived = false;
    bool stalled = false;  ///< for longer than its patience
    bool squeezing = false;  ///< slips past those who come the other way
  };
  /// A walker's place in the order of the bodies. Sorting these moves far less memory than sorting the bodies would,
  /// and the sweep finds its neighbours' rows and places along them here.
  struct Place {
    /// Its row, then its x, in one number that orders the places as the two would, one after the other.
    uint64_t key;
    uint32_t walker;
  };
  /// What the sweep reads of a body, apart from the rest, so that its pass over the neighbours reads few lines.
  struct Outline {
    Vec2 position;
    float radius;
    bool walking;
  };
  struct Contact {
    uint32_t first;  ///< places in `bodies`, which keep still once gathered
    uint32_t second;
    /// The square of the distance under which the two overlap. What it depends on holds still within a step, so it is
    /// worked out once, when the pair is found.
    float overlapping;
    /// The two bodies' shoves when the pair was last found to need none. Nothing else that separation reads of them
    /// changes within a step, so until either moves the pair needs none again.
    uint32_t restingAt = UINT32_MAX;
  };

  void Gather(std::span<Walker* const> walkers);
  void MeetNeighbours();
  /// Two bodies that lie within each other's reach.
  void Meet(uint32_t first, uint32_t second, float squaredDistance);
  static void Anticipate(Body& body, const Body& other, float distance);
  static Vec2 Course(const Body& body, Walker& walker, float seconds);
  void Advance(Body& body, Walker& walker, float seconds) const;
  void Separate(Contact& contact, float seconds);
  static float Overlapping(const Body& first, const Body& second);
  static void Finish(const Body& body, Walker& walker, float seconds);

  /// How close two bodies may come. Two that have stalled face to face squeeze past each other.
  static float Spacing(const Body& first, const Body& second);
  static bool WantsSameSpot(const Body& body, const Body& other);
  static bool StandsFirm(const Body& body, const Body& against);
  /// How readily the body moves when the other, lying in the given direction, overlaps it.
  static float Give(const Body& body, const Body& other, Vec2 direction);

  const GridGraph& graph;
  float reach = 0;  ///< metres within which two bodies notice each other
  std::vector<Place> order;
  std::vector<Body> bodies;
  std::vector<uint64_t> keys;  ///< those of `order`, one after the other
  std::vector<Outline> outlines;  ///< of `bodies`, as gathered
  std::vector<Contact> contacts;
};

}  // namespace varnokast
