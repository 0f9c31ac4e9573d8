/*
 * Turns what is set on a stage's marker into battle data: the seat is looked up for the building's
 * cost and for its player's login, and a pass-through adjusts the building itself.
 */
#include "game/campaign/actors/building_give_control.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/buildings/catalogue/dictionary_so_building_type.h"
#include "game/buildings/entity/building_town_center.h"

namespace varnokast {

Ref<SOBuildingCreateCost> BuildingGiveControl::SoBuildingCreateCost() const {
  return DictionarySOBuildingType::Instance->GetSOBuildingCreateCost(ToUnderlying(playerIdCountOwner), *soBuildingType);
}

const std::string& BuildingGiveControl::GetPlayerIdLogin() const {
  return DictionaryConnectionPlayers::Instance->GetPlayerIdLoginFromPlayerIdCountOwnerAction(playerIdCountOwner);
}

void BuildingGiveControlPassThroughTownCenterWithoutInitialUnits::ExecutePassThrough(Building& building) {
  auto* townCenter = dynamic_cast<BuildingTownCenter*>(&building);
  // Thrown before anything is changed, so a pass-through put on the wrong building stops here.
  if (!townCenter) throw std::logic_error(fmt::format("{} is not a town centre", building.GetObject().name));
  townCenter->CanCreateInitialUnits = false;
}

}  // namespace varnokast
