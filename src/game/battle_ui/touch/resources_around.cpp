/*
 * Finds resources near a touched point from two places: the values of the grid's cells and the
 * resource objects that a physics overlap returns. Both functions first move the point to the
 * centre of its cell, so any spot within a cell gives the same answer.
 */
#include "game/battle_ui/touch/resources_around.h"

#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/resources/gridmap_resources.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace varnokast {

bool GetIfSelectResourceInGround(Vec3 ground, float radius, LayerMask layerMaskResources) {
  const GridXZ<NatureResourceType>& grid = GridmapResources::Instance->RefGridResourcesValues();
  grid.ConvertWorldPositionToWorldPositionCentered(ground);
  // Comes before either lookup, so a touch on hidden ground never tells whether a resource is
  // there.
  if (FogWarSetup::Instance->GetIfWorldPositionIsFullHide(ground)) return false;
  return IsResource(grid.GetValueFromPositionWorld(ground.x, ground.z)) ||
         !OverlapSphere(ground, radius, layerMaskResources).empty();
}

std::vector<WrapperDistanceToResourceAround> GetListResourcesAroundByDistance(Vec3 ground, float radius,
                                                                              LayerMask layerMaskResources) {
  const GridXZ<NatureResourceType>& grid = GridmapResources::Instance->RefGridResourcesValues();
  grid.ConvertWorldPositionToWorldPositionCentered(ground);
  // The small sphere catches only what stands at the cell's centre. The first object found gives
  // the kind to look for, alongside the kind stored in the cell.
  const std::vector<Collider*> standing = OverlapSphere(ground, 0.1f, layerMaskResources);
  const NatureResourceType objectKind =
      standing.empty() ? NatureResourceType::None : ResourceOfTag(standing.front()->GetObject().tag);
  const NatureResourceType cellKind = grid.GetValueFromPositionWorld(ground.x, ground.z);

  std::vector<WrapperDistanceToResourceAround> found;
  const auto consider = [&](NatureResourceType kind, Vec3 position) {
    if (CheckIfTwoNatureResourceTypeAreTheSame(cellKind, kind) ||
        CheckIfTwoNatureResourceTypeAreTheSame(objectKind, kind)) {
      found.push_back({Distance(position, ground), position});
    }
  };
  // The box takes the radius as its full width: with a radius of 8, cells are searched 4 to either
  // side, while the sphere below reaches 8.
  for (const Vec2i cell : grid.GetCellsGridPositionsInBounds(Bounds::FromSize(ground, Vec3(radius)))) {
    consider(grid.GetCellValueUsingGridPosition(cell.x, cell.y),
             grid.ConvertGridPositionToWorldPositionCentered(cell.x, cell.y));
  }
  for (const Collider* collider : OverlapSphere(ground, radius, layerMaskResources)) {
    consider(ResourceOfTag(collider->GetObject().tag), collider->Position());
  }
  // Cells were added first, so the stable sort keeps a cell ahead of an object at the same
  // distance.
  std::ranges::stable_sort(found, {}, &WrapperDistanceToResourceAround::distance);
  return found;
}

}  // namespace varnokast
