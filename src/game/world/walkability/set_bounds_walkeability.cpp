/*
 * Turning the component on or off ends in the same queued change to the grid. Disabling stops the
 * waiting sequence first, or a late enable could overwrite it.
 */
#include "game/world/walkability/set_bounds_walkeability.h"

#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/navigation/navigation.h"

namespace varnokast {

Sequence SetBoundsWalkeability::CouApplyEnabled() {
  co_await Until([] { return static_cast<bool>(Navigation::Instance); });
  co_await Seconds(1);
  Apply(walkeabilityWhenSetEnabled);
}

void SetBoundsWalkeability::OnDisable() {
  pending.Stop();
  Apply(walkeabilityWhenSetDisabled);
}

void SetBoundsWalkeability::Apply(bool walkable) {
  // Read at each call, since the object may have moved.
  bounds.center = Position();
  GridMapWalkeability::QueueWork(
      [nodes = NodeRect::Inside(bounds), walkable](GridGraph& graph) { graph.SetWalkable(nodes, walkable); });
}

}  // namespace varnokast
