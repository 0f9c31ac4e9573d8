/*
 * Decides whether the removal of a unit counts as a death that can lead to a resurrection. It must
 * be called from within the removal event, while the id still leads to the unit.
 */
#include "game/units/resurrection/raised_units.h"

#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

Ref<Unit> FirstDeathOfOwnUnit(const NetworkBehaviourReconnect& mechanic, uint16_t removedId) {
  const Ref<Unit> unit = (*DictionaryUnitsNetworkSyncronized::Instance)[removedId];
  // A unit removed with health left did not die, so it does not count.
  const bool counts = unit->PlayerIdLogin() == mechanic.PlayerIdLogin() &&
                      unit->RefHealthPointsComponent().HealthPoints() <= 0 &&
                      !unit->GetComponent<MechanicEmpireZovezivuzirAlreadyRessurected>();
  return counts ? unit : nullptr;
}

}  // namespace varnokast
