/*
 * Tags the path nodes around the building as a drop-off place and gives them back when it leaves
 * the network. The base start must run first, because it sets the footprint's centre.
 */
#include "game/buildings/entity/building_storage.h"

#include "game/world/walkability/grid_map_walkeability.h"

namespace varnokast {

void BuildingStorage::OnNetworkStart() {
  Building::OnNetworkStart();
  GridMapWalkeability::SetNodesTagInNodesAroundBuilding(*this, "AroundStorage");
}

void BuildingStorage::OnServerStart() {
  Building::OnServerStart();
  GetObject().tag = fmt::format("ResourceStorage{}", PlayerIdCount());
}

void BuildingStorage::OnNetworkStop() {
  Building::OnNetworkStop();
  if (!IsTearingDown()) GridMapWalkeability::SetNodesTagInNodesAroundBuilding(*this, "BasicGround");
}

}  // namespace varnokast
