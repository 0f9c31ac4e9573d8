/*
 * Finds a player's cost for a unit kind by player number and the kind's address, so an equal copy
 * would not match.
 */
#include "game/units/catalogue/dictionary_so_unit_type.h"

namespace varnokast {

Ref<SOUnitCreateCost> DictionarySOUnitType::GetSOUnitCreateCost(uint8_t playerIdCount, const SOUnitType& type) const {
  if (const auto found = costs.find({playerIdCount, &type}); found != costs.end()) return found->second;
  LogError("PlayerIdCount {} dont have SOUnitCreateCost for SoUnitType {}", playerIdCount, type.Name());
  return {};
}

}  // namespace varnokast
