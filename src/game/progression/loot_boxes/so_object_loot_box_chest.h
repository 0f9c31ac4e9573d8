#pragma once

#include "game/progression/loot_boxes/loot_box_records.h"
#include "platform/scene/asset.h"

namespace varnokast {

/// A kind of chest: its draws. The services read the same file to open one; the game shows only what they gave.
class SOObjectLootBoxChest : public Asset {
 public:
  std::vector<WrapperLootBoxRewards> listWrapperLootBoxRewards;

  AUTHORED(SOObjectLootBoxChest, Asset, (listWrapperLootBoxRewards))
};

}  // namespace varnokast
