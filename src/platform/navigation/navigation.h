#pragma once

#include <deque>

#include "platform/navigation/graph/grid_graph.h"
#include "platform/navigation/path.h"
#include "platform/scene/component.h"

namespace varnokast {

class Walker;

/// A scene's path-finding. In each frame's navigation phase it runs the queued work, then the waiting searches, and
/// then moves the followers.
class Navigation : public Component {
 public:
  static constexpr int kCreationOrder = -100;
  /// Empty in a scene without path-finding.
  static inline Published<Navigation> Instance;

  /// Raised after queued work has changed walkability.
  Event<> onGraphsUpdated;

  Navigation();
  ~Navigation() override;

  /// Read it at any time; change it from queued work, so that changes keep their order.
  GridGraph& Graph() const;
  /// Throws for a name that is not among `tags`.
  uint8_t TagNamed(std::string_view name) const;

  /// Work runs in the order of queueing, between searches. It should hold values: an object may be gone by then.
  void QueueWork(Listener<GridGraph&> work);
  /// Runs the queued work now.
  void FlushWork();

  PathRequest RequestPath(Vec3 from, Vec3 to) { return RequestPathToNearest(from, {&to, 1}); }
  /// One path, to the target that is nearest on foot. The targets are copied.
  PathRequest RequestPathToNearest(Vec3 from, std::span<const Vec3> targets);

 private:
  struct Ground;

  void OnCreate() override;
  void Step();
  void ServeRequests();
  void MoveFollowers();

  Vec2i size{160};  ///< nodes
  std::vector<std::string> tags;

  std::unique_ptr<Ground> ground;
  std::deque<Listener<GridGraph&>> pendingWork;
  std::deque<std::weak_ptr<Path>> requests;
  std::vector<Walker*> walkers;
  uint32_t announcedRevision = 0;

  AUTHORED(Navigation, Component, (size, tags))
};

}  // namespace varnokast
