/*
 * Keeps a resource's stock and its place in the world grids in step with its life on the network.
 * Starting enters its cell in the gathering hash and stopping takes it out. Portions lower the
 * synced quantity, whose change callback ends the resource on the server or raises onGathered on
 * clients.
 */
#include "game/buildings/resources/world_resource.h"

#include "game/world/resources/gridmap_resources.h"
#include "game/world/resources/spatial_hash_resources_values.h"

namespace varnokast {

int16_t WorldResource::GetResourceQuantity(int16_t wanted) {
  // With 25 left, a request for 10 returns 10 and leaves 15; with 4 left it returns 4 and leaves
  // 0.
  const int16_t taken = std::min(wanted, quantityLeft.Get());
  quantityLeft.Set(Wrap<int16_t>(quantityLeft.Get() - taken));
  return taken;
}

void WorldResource::OnNetworkStart() {
  const Vec2i cell = GridmapResources::Instance->RefGridResourcesValues().ConvertWorldPositionToGridPosition(
      Position().x, Position().z);
  GridmapResources::Instance->SetWalkeableNodeUsingGridPosition(cell.x, cell.y, true);
  SpatialHashResourcesValues::Instance->AddResourceInGathering(cell.x, cell.y);
}

void WorldResource::OnNetworkStop() {
  if (IsTearingDown()) return;
  const Vec2i cell = GridmapResources::Instance->RefGridResourcesValues().ConvertWorldPositionToGridPosition(
      Position().x, Position().z);
  SpatialHashResourcesValues::Instance->RemoveResourceInGathering(cell.x, cell.y);
  SpatialHashResourcesValues::Instance->UpdateSectorsAroundWorldPosition(Position());
}

void WorldResource::OnQuantityChanged(int16_t previous, int16_t next, bool asServer) {
  if (asServer && next <= 0) {
    // Must be set before the despawn: WorldResourceView reads it when it stops, to tell an emptied
    // resource from the end of the battle.
    isFullyGathered.Set(true);
    Despawn();
  } else if (!asServer && next > 0 && next < previous) {
    onGathered.Raise();
  }
}

}  // namespace varnokast
