/*
 * Counts a seat's standing buildings afresh each frame and raises one event when the count meets
 * the limit, keeping no tally between frames.
 */
#include "game/campaign/tutorial/buildings_standing.h"

#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/entity/health_points_component.h"

namespace varnokast {

int BuildingsStanding::Standing() const {
  int count = 0;
  for (const auto& [id, building] : DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings()) {
    if (!building || building->PlayerIdCount() != ToUnderlying(playerIdCountOwnerAction)) continue;
    const uint8_t type = building->SoBuildingTypeId();
    if (!arraySoBuildingType.empty() &&
        std::ranges::none_of(arraySoBuildingType,
                             [type](const Ref<SOBuildingType>& listed) { return listed->id == type; }))
      continue;
    if (building->RefHealthPointsComponent().HealthPoints() <= 0) continue;
    if (onlyFinished && !building->ConstructionBuildingFinished()) continue;
    ++count;
  }
  return count;
}

void BuildingsStanding::OnUpdate() {
  // A missing registry means waiting, not a count of zero, which would satisfy an atMost
  // condition.
  if (!DictionaryBuildingsNetworkSyncronized::Instance) return;
  const int standing = Standing();
  // With quantity 3, a count of 2 waits and 3 tells; with atMost and quantity 0, 1 waits and 0
  // tells.
  if (atMost ? standing > quantity : standing < quantity) return;
  // Done before the event, so a listener can enable this again.
  SetEnabled(false);
  OnReached.Raise();
}

}  // namespace varnokast
