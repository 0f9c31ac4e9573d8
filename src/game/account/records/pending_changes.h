/*
 * Holds edits to an empire's look until they are saved: its chosen cosmetics, its custom colour
 * and its captain. Each change carries the id of the empire it is for and can write itself into a
 * WrapperEmpireCosmetics. PendingChanges gathers them, and ForEach hands those present to a
 * visitor, which can call ApplyTo on each.
 */
#pragma once

#include "game/account/records/wrapper_empire_cosmetics.h"

namespace varnokast {

struct WrapperEmpireCosmeticsPendingToSave {
  uint8_t empireId = 0;
  CosmeticsBySlot dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId;

  void ApplyTo(WrapperEmpireCosmetics& empire) const {
    // Replaces the whole map and merges nothing: if slots A and B had choices and only A is listed
    // here, B falls back to its default. The caller must pass the right empire, as empireId is not
    // consulted.
    empire.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId =
        dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId;
  }
  bool operator==(const WrapperEmpireCosmeticsPendingToSave&) const = default;
  RECORD(WrapperEmpireCosmeticsPendingToSave, (empireId, dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId))
};

struct WrapperEmpireCustomColorPendingToSave {
  uint8_t empireId = 0;
  std::string colorHexagesimalCode;

  void ApplyTo(WrapperEmpireCosmetics& empire) const { empire.empireCustomColor = colorHexagesimalCode; }
  bool operator==(const WrapperEmpireCustomColorPendingToSave&) const = default;
  RECORD(WrapperEmpireCustomColorPendingToSave, (empireId, colorHexagesimalCode))
};

struct WrapperEmpireUnitCaptainPendingToSave {
  uint8_t empireId = 0;
  uint8_t indexUnitSelectedAsCaptain = 0;
  uint8_t unitCaptainLevelIndex = 0;

  void ApplyTo(WrapperEmpireCosmetics& empire) const {
    empire.indexUnitSelectedAsCaptain = indexUnitSelectedAsCaptain;
    empire.unitCaptainLevelIndex = unitCaptainLevelIndex;
  }
  bool operator==(const WrapperEmpireUnitCaptainPendingToSave&) const = default;
  RECORD(WrapperEmpireUnitCaptainPendingToSave, (empireId, indexUnitSelectedAsCaptain, unitCaptainLevelIndex))
};

/// At most one change of each kind. The field names are the argument names of "SavePlayerCloudData".
struct PendingChanges {
  std::optional<WrapperEmpireCosmeticsPendingToSave> argWrapperEmpireCosmetics;
  std::optional<WrapperEmpireCustomColorPendingToSave> argWrapperEmpireCustomColorPendingToSave;
  std::optional<WrapperEmpireUnitCaptainPendingToSave> argWrapperEmpireUnitCaptainPendingToSave;

  // A present change counts even if its fields are all zero, because an optional with a value
  // never equals an empty one.
  bool Empty() const { return *this == PendingChanges{}; }
  /// Calls `visit` with each change that is present.
  void ForEach(auto visit) const {
    // The visitor must accept all three types, since each call is compiled whether or not its
    // change is present.
    if (argWrapperEmpireCosmetics) visit(*argWrapperEmpireCosmetics);
    if (argWrapperEmpireCustomColorPendingToSave) visit(*argWrapperEmpireCustomColorPendingToSave);
    if (argWrapperEmpireUnitCaptainPendingToSave) visit(*argWrapperEmpireUnitCaptainPendingToSave);
  }
  bool operator==(const PendingChanges&) const = default;
  RECORD(PendingChanges, (argWrapperEmpireCosmetics, argWrapperEmpireCustomColorPendingToSave,
                          argWrapperEmpireUnitCaptainPendingToSave))
};

}  // namespace varnokast
