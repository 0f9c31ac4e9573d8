// What the resource grid does with buildings and with the resources that have become objects.

#include "game/buildings/entity/building.h"
#include "game/buildings/resources/world_resource.h"
#include "game/world/resources/gridmap_resources.h"

namespace varnokast {

void GridmapResources::AddTownCenter(Building& townCenter) {
  StartSequence(CouCreateResourcesAroundTownCenter(townCenter.WorldPosition(), townCenter.BuildingBattleId()));
}

Ref<WorldResource> GridmapResources::GetWorldResourceInstancedAtPosition(Vec3 position) const {
  const Ref<SceneObject> object = ResourceObjectAt(position);
  return object ? object->GetComponent<WorldResource>() : nullptr;
}

// Probes the cell centres around the position for resource objects and keeps those whose tag fits
// the type; the values in the grid are not consulted. `found` is emptied first, so a type that is
// no resource leaves it empty.
void GridmapResources::GetAllWorldResourcesInstancedInAdjacentsToPosition(std::vector<Ref<WorldResource>>& found,
                                                                          Vec3 position,
                                                                          NatureResourceType type) const {
  found.clear();
  if (!IsResource(type)) return;
  for (const Vec2i& offset : kCellAndSides) {
    // `glm::max` raises negative coordinates to 0: from cell (0, 5), an offset of (-1, 0) gives
    // (0, 5) again and not a cell off the map.
    const Ref<WorldResource> resource =
        GetWorldResourceInstancedAtPosition(CenterOf(glm::max(CellAt(position) + offset, 0)));
    if (resource && resource->GetObject().tag == TagOfResource(type)) found.push_back(resource);
  }
}

}  // namespace varnokast
