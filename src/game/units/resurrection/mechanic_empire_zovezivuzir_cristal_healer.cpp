/*
 * Runs an endless healing loop on the server: it waits until the building is finished, then on
 * each tick searches a sphere and adds health to what it finds. The search uses the layer of the
 * owner's units, so no further check of ownership is made.
 */
#include "game/units/resurrection/mechanic_empire_zovezivuzir_cristal_healer.h"

#include "game/buildings/entity/building.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/layer_mask_setup_for_collisions.h"
#include "game/units/registry/units_utilities.h"
#include "platform/render/shapes/ring_renderer.h"

namespace varnokast {

void MechanicEmpireZovezivuzirCristalHealer::OnCreate() {
  // Its disc shows how far it reaches.
  if (const Ref<RingRenderer> disc = GetComponent<RingRenderer>()) disc->radius = captureHealingRange;
}

Sequence MechanicEmpireZovezivuzirCristalHealer::CouHeal() {
  co_await Until([building = GetComponent<Building>()] { return building->ConstructionBuildingFinished(); });
  while (true) {
    // Made anew for each tick, because the query only adds to the set and units that have left
    // would otherwise go on being healed.
    UnitsUtilities::Ids near;
    UnitsUtilities::GetListUnitBattleIdCollisionWithSphere(near, Position(), captureHealingRange,
                                                           LayerMaskSetupForCollisions::UnitLayerOf(PlayerIdCount()));
    for (const uint16_t id : near)
      (*DictionaryUnitsNetworkSyncronized::Instance)[id]->AddHealthPoints(quantityHealthByTick);
    // With the defaults, 40 points every 2 seconds come to 20 points a second for each unit.
    co_await Seconds(healthTickSecondsInterval);
  }
}

}  // namespace varnokast
