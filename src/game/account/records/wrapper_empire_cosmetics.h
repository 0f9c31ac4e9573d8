#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/base/describe.h"
#include "platform/base/ordered.h"

namespace varnokast {

/// From a cosmetic key, which is an owner's name id followed by an object type's name id, to an inventory item id.
using CosmeticsBySlot = OrderedMap<std::string, std::string>;

struct CosmeticChoice {
  std::string ownerNameId;
  std::string objectTypeNameId;
  std::string objectCloudInventoryId;
};

/// How a player has dressed one empire.
struct WrapperEmpireCosmetics {
  std::optional<std::string> empireCustomColor;  ///< RRGGBB
  uint8_t indexUnitSelectedAsCaptain = 0;
  uint8_t unitCaptainLevelIndex = 0;
  CosmeticsBySlot dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId;
  CosmeticsBySlot dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId;  ///< only what differs from the default

  /// The chosen item of a slot, else its default. Null when the slot has neither.
  const std::string* EquippedIn(const std::string& cosmeticKey) const;

  /// Ignores letter case.
  bool GetIfThisEmpireHaveThisObjectCloudInventoryIdAsDefaultCosmetic(const std::string& inventoryId) const;
  bool GetIfThisEmpireHaveThisObjectCloudInventoryIdEquipedInUnitBattle(const std::string& unitBattleName,
                                                                        const std::string& objectTypeName,
                                                                        const std::string& inventoryId) const;
  /// A default counts even where a choice replaces it.
  bool GetIfThisEmpireHaveThisObjectCloudInventoryIdEquipedInAnyUnitBattle(const std::string& unitBattleNameExclude,
                                                                           const std::string& objectTypeName,
                                                                           const std::string& inventoryId) const;
  /// Skips slots that the empire does not have.
  void TryToSaveAllObjectEquiped(std::span<const CosmeticChoice> choices);

  RECORD(WrapperEmpireCosmetics, (empireCustomColor, indexUnitSelectedAsCaptain, unitCaptainLevelIndex,
                                  dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId,
                                  dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId))
};

struct WrapperPlayerEmpireSelected {
  uint8_t empireIdSelectedToBattle = 0;
  WrapperEmpireCosmetics wrapperEmpireCosmetics;
  RECORD(WrapperPlayerEmpireSelected, (empireIdSelectedToBattle, wrapperEmpireCosmetics))
};

}  // namespace varnokast
