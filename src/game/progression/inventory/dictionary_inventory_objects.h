#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"
#include "game/progression/inventory/so_object.h"
#include "platform/base/ordered.h"
#include "platform/online/protocol/messages.h"

namespace varnokast {

/// The catalogue of what can be owned, by type, and what the player owns, as the economy held it at his first sign-in
/// of the run.
class DictionaryInventoryObjects : public Persistent<DictionaryInventoryObjects> {
 public:
  struct WrapperInventoryObjects {
    Ref<SOObjectType> soObjectType;
    std::vector<Ref<SOObject>> arrayObjectType;
    RECORD(WrapperInventoryObjects, (soObjectType, arrayObjectType))
  };

  /// Empty for a type that the catalogue does not list.
  OrderedSet<Ref<SOObject>> GetObjectsOfType(const Ref<SOObjectType>& type) const;
  bool GetIfPlayerHaveObjectInInventory(const std::string& inventoryItemId) const {
    return dictionaryObjectCloudInventoryId_ListPlayersInventoryItem.contains(inventoryItemId);
  }
  /// Reads the inventory a page at a time, once a run unless it held nothing.
  Task<> OnPlayerAnonymouslyLoginFinish();

 private:
  void OnKept() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<ScriptableEventEmpty> sePlayerAnonymouslyLoginFinish;
  std::vector<WrapperInventoryObjects> arrayWrapperInventoryObjects;
  OrderedMap<std::string, std::vector<InventoryEntry>> dictionaryObjectCloudInventoryId_ListPlayersInventoryItem;
  OrderedMap<Ref<SOObjectType>, OrderedSet<Ref<SOObject>>> dictionarySoObjectType_HashSetSoObject;

  AUTHORED(DictionaryInventoryObjects, Persistent, (sePlayerAnonymouslyLoginFinish, arrayWrapperInventoryObjects))
};

/// Turns an inventory item id back into its cosmetic.
class DictionaryObjectCosmeticEquipable : public Persistent<DictionaryObjectCosmeticEquipable> {
 public:
  /// Only for ids of the catalogue: another is an error.
  SOObjectCosmeticEquipable& GetSOObjectCosmeticEquipableFromObjectCloudInventoryId(const std::string& id) const;
  /// Null for an id that the catalogue lacks, as one from a record or the network may be.
  Ref<SOObjectCosmeticEquipable> Find(const std::string& id) const;
  const std::vector<Ref<SOObjectCosmeticEquipable>>& All() const { return arrayObjectCosmeticEquipable; }

 private:
  void OnKept() override;

  std::vector<Ref<SOObjectCosmeticEquipable>> arrayObjectCosmeticEquipable;
  OrderedMap<std::string, Ref<SOObjectCosmeticEquipable>> dictionaryObjectCloudInventoryId_SOObjectCosmeticEquipable;

  AUTHORED(DictionaryObjectCosmeticEquipable, Persistent, (arrayObjectCosmeticEquipable))
};

}  // namespace varnokast
