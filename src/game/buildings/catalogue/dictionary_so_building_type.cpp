/*
 * Files each create cost under a pair of seat number and building type, and finds it again by the
 * same pair.
 */
#include "game/buildings/catalogue/dictionary_so_building_type.h"

namespace varnokast {

void DictionarySOBuildingType::AddSOBuildingType(uint8_t playerIdCount, SOBuildingCreateCost& cost) {
  // The key holds the type asset's address, not its id, so a lookup matches only the same asset
  // object. An entry already filed for the pair stays.
  dictionaryPlayerIdCount_dictionarySOBuildingTypeSOBuildingCreateCost.try_emplace(
      {playerIdCount, &*cost.soBuildingType}, cost);
}

Ref<SOBuildingCreateCost> DictionarySOBuildingType::GetSOBuildingCreateCost(uint8_t playerIdCount,
                                                                            const SOBuildingType& type) const {
  const auto& costs = dictionaryPlayerIdCount_dictionarySOBuildingTypeSOBuildingCreateCost;
  if (const auto found = costs.find({playerIdCount, &type}); found != costs.end()) return found->second;
  LogError("PlayerIdCount {} dont have SOBuildingCreateCost for SoBuildingType {}", playerIdCount, type.Name());
  return {};
}

}  // namespace varnokast
