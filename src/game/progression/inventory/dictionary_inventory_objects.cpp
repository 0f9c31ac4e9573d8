/*
 * Indexes two authored lists for lookup, objects by type and cosmetics by inventory id, and loads
 * the signed-in player's inventory into a map by item id. Both indexes are built in OnKept and
 * throw a logic_error at a repeated key, so lookups can count on one entry per key. The inventory
 * comes later, when the login event runs OnPlayerAnonymouslyLoginFinish, and until then an
 * ownership check finds nothing.
 */
#include "game/progression/inventory/dictionary_inventory_objects.h"

#include "platform/online/client/authentication.h"
#include "platform/online/client/hosted_services.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

void DictionaryInventoryObjects::OnKept() {
  for (const WrapperInventoryObjects& group : arrayWrapperInventoryObjects) {
    if (dictionarySoObjectType_HashSetSoObject.contains(group.soObjectType)) {
      throw std::logic_error("the catalogue lists the type " + group.soObjectType->Name() + " twice");
    }
    dictionarySoObjectType_HashSetSoObject[group.soObjectType] =
        OrderedSet<Ref<SOObject>>(group.arrayObjectType.begin(), group.arrayObjectType.end());
  }
}

void DictionaryInventoryObjects::OnEnable() {
  // A copy that is not the published Instance must not subscribe, or one login would start a load
  // in each copy.
  if (Instance.Get() != this) return;
  sePlayerAnonymouslyLoginFinish->Subscribe({this, &DictionaryInventoryObjects::OnPlayerAnonymouslyLoginFinish});
}

void DictionaryInventoryObjects::OnDisable() {
  if (Instance.Get() != this) return;
  sePlayerAnonymouslyLoginFinish->Unsubscribe({this, &DictionaryInventoryObjects::OnPlayerAnonymouslyLoginFinish});
}

OrderedSet<Ref<SOObject>> DictionaryInventoryObjects::GetObjectsOfType(const Ref<SOObjectType>& type) const {
  const OrderedSet<Ref<SOObject>>* objects = dictionarySoObjectType_HashSetSoObject.Find(type);
  return objects ? *objects : OrderedSet<Ref<SOObject>>{};
}

Task<> DictionaryInventoryObjects::OnPlayerAnonymouslyLoginFinish() {
  // A later login event reads again only while the map is still empty; repeating a filled one
  // would push each entry a second time.
  if (!dictionaryObjectCloudInventoryId_ListPlayersInventoryItem.empty()) co_return;
  try {
    int64_t after = 0;
    for (bool more = true; more;) {
      const auto page = ReadReply<InventoryPage>(co_await Authentication::Current().Call(
          paths::kInventory, CallArguments({Named("after", after), Named("count", 20)})));
      for (const InventoryEntry& entry : page.items) {
        dictionaryObjectCloudInventoryId_ListPlayersInventoryItem[entry.inventoryItemId].push_back(entry);
        after = entry.playersInventoryItemId;
      }
      // An empty page leaves the cursor `after` unchanged, so the same request would repeat
      // forever if hasMore alone decided.
      more = page.hasMore && !page.items.empty();
    }
  } catch (const ServiceError& error) {
    LogError("tmpEconomyException = {}", error.reason);
    co_return;
  }
  // The size counts distinct item ids, not entries: three copies of one item add 1.
  Log("GetInventoryAsync Finished QuantityItemsLoaded: {}",
      dictionaryObjectCloudInventoryId_ListPlayersInventoryItem.size());
}

void DictionaryObjectCosmeticEquipable::OnKept() {
  for (const Ref<SOObjectCosmeticEquipable>& cosmetic : arrayObjectCosmeticEquipable) {
    // A new id gets a null slot here, so a slot that is already set means an earlier cosmetic has
    // the same id.
    auto& slot = dictionaryObjectCloudInventoryId_SOObjectCosmeticEquipable[cosmetic->ObjectCloudInventoryId()];
    if (slot) throw std::logic_error("two cosmetics have the inventory id " + cosmetic->ObjectCloudInventoryId());
    slot = cosmetic;
  }
}

SOObjectCosmeticEquipable& DictionaryObjectCosmeticEquipable::GetSOObjectCosmeticEquipableFromObjectCloudInventoryId(
    const std::string& id) const {
  const Ref<SOObjectCosmeticEquipable> cosmetic = Find(id);
  if (!cosmetic) throw std::out_of_range("no cosmetic has the inventory id " + id);
  return *cosmetic;
}

Ref<SOObjectCosmeticEquipable> DictionaryObjectCosmeticEquipable::Find(const std::string& id) const {
  const Ref<SOObjectCosmeticEquipable>* cosmetic = dictionaryObjectCloudInventoryId_SOObjectCosmeticEquipable.Find(id);
  return cosmetic ? *cosmetic : Ref<SOObjectCosmeticEquipable>{};
}

}  // namespace varnokast
