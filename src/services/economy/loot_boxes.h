#pragma once

#include <random>

#include "game/progression/loot_boxes/loot_box_records.h"
#include "services/economy/balances.h"
#include "services/economy/inventory.h"

namespace varnokast {

class ContentLibrary;

/// Opens gray chests: takes the keys' price, draws each chest from the table that the game ships, and credits what
/// it gave, all in one transaction.
class LootBoxes {
 public:
  LootBoxes(const ServiceContext& context, ContentLibrary& content, Balances& balances, Inventory& inventory);

  std::vector<WrapperItemsGetFromLootBox> OpenLootBoxChestGray(const std::string& playerId, int keys);

 private:
  WrapperItemsGetFromLootBox Draw();

  ServiceContext context;
  Balances& balances;
  Inventory& inventory;
  std::vector<WrapperLootBoxRewards> draws;
  std::mt19937_64 random{std::random_device()()};
};

}  // namespace varnokast
