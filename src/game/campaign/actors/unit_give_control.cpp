/*
 * Resolves a marker's seat and unit type into the unit template and the login id that the battle
 * uses; both lookups run anew on each call.
 */
#include "game/campaign/actors/unit_give_control.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/units/catalogue/dictionary_so_unit_type.h"
#include "game/units/catalogue/so_unit_create_cost.h"

namespace varnokast {

Ref<Unit> UnitGiveControl::PrefabUnitFromUnitType() const {
  const auto cost = DictionarySOUnitType::Instance->GetSOUnitCreateCost(ToUnderlying(playerIdCountOwner), *soUnitType);
  // No cost means no template, so the caller must be ready for an empty reference.
  return cost ? cost->prefabUnit : Ref<Unit>();
}

const std::string& UnitGiveControl::GetPlayerIdLogin() const {
  return DictionaryConnectionPlayers::Instance->GetPlayerIdLoginFromPlayerIdCountOwnerAction(playerIdCountOwner);
}

}  // namespace varnokast
