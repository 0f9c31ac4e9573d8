/*
 * Sends a player's units running to their death at once and destroys his buildings after separate
 * random delays.
 */
#include "game/modes/outcome/destroyer_all_player_unit_building.h"

#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

void DestroyerAllPlayerUnitBuilding::DestroyAllPlayerId(const std::string& playerIdLogin) {
  for (const Ref<Unit>& unit : DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(playerIdLogin)) {
    if (unit) unit->RefUnitBehaviour().SetBehaviourRunToDeath();
  }
  for (const Ref<Building>& building :
       DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(playerIdLogin)) {
    StartSequence(CouDestroyBuilding(building));
  }
}

Sequence DestroyerAllPlayerUnitBuilding::CouDestroyBuilding(Ref<Building> building) {
  constexpr float kLongestDelay = 1.75f;
  // Each building draws its own delay between 0 and 1.75 seconds, so they do not all collapse in
  // the same frame.
  co_await Seconds(Rng().Range(0.0f, kLongestDelay));
  // The building may have gone during the wait, so the reference is tested again.
  if (building) building->DestroyBuilding();
}

}  // namespace varnokast
