/*
 * Picks one of two zone layouts at random on the server, spawns its zones and leaves the other's
 * unspawned, then adds the players' town centres.
 */
#include "game/modes/set_ups/town_center_set_ups.h"

#include "game/buildings/catalogue/so_building_type.h"
#include "platform/net/network_object.h"

namespace varnokast {

void SetupAllPlayersInWorldForPlayModeBattle2vs2::SetupPlayModeBattleInServerSide() {
  const auto& layout =
      Rng().Value() <= 0.5f ? arrayCapturableZonesResourcesHorizontal : arrayCapturableZonesResourcesVertical;
  for (const Ref<NetworkObject>& zone : layout) zone->Spawn();
  SpawnTownCenters(*soBuildingTypeTownCenter);
}

}  // namespace varnokast
