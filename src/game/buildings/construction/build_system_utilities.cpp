/*
 * Judges whether a footprint may stand at a place on the map. The light test looks at the map's
 * borders and its natural obstacles; the full one goes through borders, fog, colliders and
 * walkable ground, and stops at the first that fails.
 */
#include "game/buildings/construction/build_system_utilities.h"

#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/map/world_characteristics.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace varnokast {

bool BuildSystemUtilities::IsInsideMap(const Bounds& footprint) {
  // worldExtends is half the map's size and the map starts at 0: extents of 50 by 50 allow x and z
  // from 0 to 100, both included.
  const Vec2 size = WorldCharacteristics::Instance->worldExtends * 2.0f;
  return footprint.Min().x >= 0 && footprint.Min().z >= 0 && footprint.Max().x <= size.x && footprint.Max().z <= size.y;
}

bool BuildSystemUtilities::IsGroundFreeToBuild(const Bounds& footprint) {
  return IsInsideMap(footprint) && !GridmapNatureDecoration::Instance->GetIfAnyResourceIsInBounds(footprint);
}

PlacementRefusal BuildSystemUtilities::WhyNotBuildIn(const Bounds& footprint, LayerMask obstacles, bool isServer) {
  constexpr float kRim = 3;  // metres
  using enum PlacementRefusal;
  if (!IsInsideMap(footprint)) return OffTheMap;
  if (!isServer && !FogWarSetup::Instance->GetIfWorldBoundsArePartialVisible(footprint)) return InTheFog;
  // One slot is enough, because a single hit already refuses the place.
  std::array<Collider*, 1> anyHit;
  if (!OverlapBox(footprint, obstacles, anyHit).empty()) return Blocked;
  const Vec3 low = footprint.Min();
  const Vec3 high = footprint.Max();
  if (GridMapWalkeability::RefGridGraph().IsWalkable(
          NodeRect{FloorToInt(low.x), FloorToInt(low.z), FloorToInt(high.x), FloorToInt(high.z)})) {
    return None;
  }
  const Vec2 size = WorldCharacteristics::Instance->worldExtends * 2.0f;
  // On a map 100 wide, unwalkable ground under a footprint with low.x of 2 gives NearTheEdge; with
  // exactly 3, x alone no longer does.
  const bool nearRim = low.x < kRim || low.z < kRim || high.x > size.x - kRim || high.z > size.y - kRim;
  return nearRim ? NearTheEdge : Blocked;
}

}  // namespace varnokast
