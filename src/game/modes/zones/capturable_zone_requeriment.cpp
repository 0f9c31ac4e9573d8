/*
 * Rechecks each frame, on a running server only, which unit types the chosen player has inside a
 * sphere, and sets the flag that the zone reads before it lets claims change.
 */
#include "game/modes/zones/capturable_zone_requeriment.h"

#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/units_utilities.h"
#include "platform/net/network_server.h"
#include "platform/physics/physics.h"

namespace varnokast {

void CapturableZoneRequerimentCollisionWithUnitType::OnUpdate() {
  if (!NetworkServer::Current().IsStarted()) return;
  std::array<Collider*, 10> buffer;
  OrderedSet<uint8_t> typesFound;
  for (const uint16_t id : UnitsUtilities::ConvertListCollidersToListUnitsBattleId(
           OverlapSphere(Position(), sphereRadius, layerMaskCollision, buffer))) {
    const Unit& unit = *(*DictionaryUnitsNetworkSyncronized::Instance)[id];
    if (unit.PlayerIdCount() == ToUnderlying(playerIdCountOwner)) typesFound.insert(unit.SoUnitTypeId());
  }
  // The test for an empty set is needed because all_of is true for an empty list, which would open
  // the zone with no unit near.
  RequerimentFulFilled = !typesFound.empty() && std::ranges::all_of(arraySoUnitType, [&](const Ref<SOUnitType>& type) {
    return typesFound.contains(type->id);
  });
}

}  // namespace varnokast
