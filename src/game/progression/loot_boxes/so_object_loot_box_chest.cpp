/*
 * Looks up the object of each reward in the chests' tables once at start, so that ObjectOf can
 * turn a won inventory id into an object by walking those tables.
 */
#include "game/progression/loot_boxes/so_object_loot_box_chest.h"

#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "game/progression/inventory/so_object.h"

namespace varnokast {

void DictionaryLootBoxes::OnStart() {
  const DictionaryObjectCosmeticEquipable* catalogue = DictionaryObjectCosmeticEquipable::Instance.Get();
  if (!catalogue) return;
  for (const Ref<SOObjectLootBoxChest>& chest : listSoObjectLootBoxChests) {
    for (WrapperLootBoxRewards& draw : chest->listWrapperLootBoxRewards) {
      for (WrapperRewardObject& object : draw.arrayWrapperRewardObject) {
        // This catalogue holds cosmetics only, so the id of another kind of object leaves soObject
        // null.
        object.soObject = catalogue->Find(object.objectCloudInventoryId);
      }
    }
  }
}

Ref<SOObject> DictionaryLootBoxes::ObjectOf(const std::string& objectCloudInventoryId) const {
  for (const Ref<SOObjectLootBoxChest>& chest : listSoObjectLootBoxChests) {
    for (const WrapperLootBoxRewards& draw : chest->listWrapperLootBoxRewards) {
      for (const WrapperRewardObject& object : draw.arrayWrapperRewardObject) {
        // An unlinked entry is passed over, since the same id may be linked in another draw.
        if (object.objectCloudInventoryId == objectCloudInventoryId && object.soObject) return object.soObject;
      }
    }
  }
  return nullptr;
}

}  // namespace varnokast
