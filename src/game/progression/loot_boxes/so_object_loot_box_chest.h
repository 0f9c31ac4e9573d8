#pragma once

#include "game/progression/loot_boxes/loot_box_records.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"

namespace varnokast {

/// A kind of chest: its draws. The services read the same file to open one; the game shows only what they gave.
class SOObjectLootBoxChest : public Asset {
 public:
  std::vector<WrapperLootBoxRewards> listWrapperLootBoxRewards;

  AUTHORED(SOObjectLootBoxChest, Asset, (listWrapperLootBoxRewards))
};

/// The chests there are. It finds each of their objects by its inventory id, for the screens that show what was won.
class DictionaryLootBoxes : public Component {
 public:
  std::vector<Ref<SOObjectLootBoxChest>> listSoObjectLootBoxChests;

  /// The object of a chest's table with that inventory id, or null.
  Ref<SOObject> ObjectOf(const std::string& objectCloudInventoryId) const;

 private:
  void OnStart() override;

  AUTHORED(DictionaryLootBoxes, Component, (listSoObjectLootBoxChests))
};

}  // namespace varnokast
