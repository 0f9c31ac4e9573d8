/*
 * Gives a new town center its rings of resources and its first units, once the storage's own
 * server start has run.
 */
#include "game/buildings/entity/building_town_center.h"

#include "game/core/extensions.h"
#include "game/units/behaviours/unit_behaviours.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/world/resources/gridmap_resources.h"

namespace varnokast {

void BuildingTownCenter::OnServerStart() {
  BuildingStorage::OnServerStart();
  if (!CanCreateInitialUnits) return;
  GridmapResources::Instance->AddTownCenter(*this);
  // Half the width plus half the depth reaches past the corners: extents of 3 and 4 give 7, with
  // the corners at 5.
  const float radius = boundsBuilding.extents.x + boundsBuilding.extents.z;
  for (const Ref<SOUnitType>& type : arrayInitialSoUnitTypes) {
    const Vec3 place = ExtensionRamdom::RandomPointXZInCircunferenceAroundPosition(Position(), radius);
    // A type for which this seat has no cost is left out.
    const Ref<SOUnitCreateCost> cost = DictionarySOUnitType::Instance->GetSOUnitCreateCost(PlayerIdCount(), *type);
    if (cost) CreateUnitFromSoUnitCreateCostId(cost->Id, place, UnitBehaviours::Idle);
  }
}

}  // namespace varnokast
