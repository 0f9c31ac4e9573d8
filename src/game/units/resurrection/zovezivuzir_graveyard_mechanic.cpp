/*
 * Counts first deaths among the owner's units on the server and has the building create a unit in
 * Creating each time the required number is reached. Units that the building creates are marked as
 * already raised, so their deaths do not add to the count.
 */
#include "game/units/resurrection/zovezivuzir_graveyard_mechanic.h"

#include "game/buildings/entity/building.h"
#include "game/core/extensions.h"
#include "game/units/behaviours/unit_behaviours.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/resurrection/raised_units.h"

namespace varnokast {

void ZovezivuzirGraveyardMechanic::OnServerStart() {
  seUnitBattleIdRemovedInServer->Subscribe({this, &ZovezivuzirGraveyardMechanic::OnUnitBattleIdRemovedInServer});
  GetComponent<Building>()->OnUnitCreatedServerSide.Add(
      {this, [](Unit& unit) { unit.GetObject().AddComponent<MechanicEmpireZovezivuzirAlreadyRessurected>(); }});
}

void ZovezivuzirGraveyardMechanic::OnUnitBattleIdRemovedInServer(uint16_t id) {
  constexpr float kDistance = 3;  // metres
  // The counter rises only if the tests before it pass. With the default of 2, the first death
  // makes it 1 and returns, and the second makes it 2 and goes on to the reset.
  if (!IsServer() || !FirstDeathOfOwnUnit(*this, id) || ++unitsDeath < unitsQuantityToResurrect) return;
  unitsDeath = 0;
  GetComponent<Building>()->CreateUnitFromSoUnitCreateCostId(
      soUnitCreateCostResurrect->Id, ExtensionRamdom::RandomPointXZInCircunferenceAroundPosition(Position(), kDistance),
      UnitBehaviours::Creating);
}

}  // namespace varnokast
