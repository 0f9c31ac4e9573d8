/*
 * Answers which cosmetic an empire wears in a slot and records new choices. Two maps share the
 * same keys: the defaults, which say what slots exist, and the choices, which are looked up first.
 * Saving keeps the choices down to what differs from the defaults, so the lookups rely on falling
 * back.
 */
#include "game/account/records/wrapper_empire_cosmetics.h"

#include <strings.h>

namespace varnokast {

const std::string* WrapperEmpireCosmetics::EquippedIn(const std::string& cosmeticKey) const {
  const std::string* chosen = dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.Find(cosmeticKey);
  // Points into one of the maps, so use it before that map changes.
  return chosen ? chosen : dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId.Find(cosmeticKey);
}

bool WrapperEmpireCosmetics::GetIfThisEmpireHaveThisObjectCloudInventoryIdAsDefaultCosmetic(
    const std::string& inventoryId) const {
  return std::ranges::any_of(dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId, [&](const auto& slot) {
    return strcasecmp(slot.second.c_str(), inventoryId.c_str()) == 0;
  });
}

bool WrapperEmpireCosmetics::GetIfThisEmpireHaveThisObjectCloudInventoryIdEquipedInUnitBattle(
    const std::string& unitBattleName, const std::string& objectTypeName, const std::string& inventoryId) const {
  const std::string* equipped = EquippedIn(unitBattleName + objectTypeName);
  return equipped && *equipped == inventoryId;
}

bool WrapperEmpireCosmetics::GetIfThisEmpireHaveThisObjectCloudInventoryIdEquipedInAnyUnitBattle(
    const std::string& unitBattleNameExclude, const std::string& objectTypeName, const std::string& inventoryId) const {
  // Built like the map keys, owner first and type second, so one slot is left out of both searches
  // below.
  const std::string excludedKey = unitBattleNameExclude + objectTypeName;
  const auto holdsIt = [&](const auto& slot) { return slot.second == inventoryId && slot.first != excludedKey; };
  return std::ranges::any_of(dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId, holdsIt) ||
         std::ranges::any_of(dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId, holdsIt);
}

void WrapperEmpireCosmetics::TryToSaveAllObjectEquiped(std::span<const CosmeticChoice> choices) {
  for (const auto& [owner, type, inventoryId] : choices) {
    const std::string key = owner + type;
    const std::string* standard = dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId.Find(key);
    // Without a default the slot does not exist for this empire, so no choice is stored for it.
    if (!standard) continue;
    if (*standard == inventoryId) {
      // Going back to the default removes the choice, and EquippedIn then finds the default again.
      dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.erase(key);
    } else {
      dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[key] = inventoryId;
    }
  }
}

}  // namespace varnokast
