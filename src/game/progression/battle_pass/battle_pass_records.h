#pragma once

#include <string>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/node.h"

namespace varnokast {

/// What a battle pass's progression gives, as a reply of an economy's progression lists it.
struct BattlePassResponseProgressionPointsReward {
  std::string progression_id;
  std::string progression_key;
  std::string progression_name;
  int amount = 0;
  RECORD(BattlePassResponseProgressionPointsReward, (progression_id, progression_key, progression_name, amount))
};

struct BattlePassResponseProgressionResetReward {
  std::string progression_id;
  std::string progression_key;
  std::string progression_name;
  RECORD(BattlePassResponseProgressionResetReward, (progression_id, progression_key, progression_name))
};

struct BattlePassResponseAssetReward {
  int asset_id = 0;
  Node asset_variation_id;  ///< any value
  Node asset_rental_option_id;  ///< any value
  RECORD(BattlePassResponseAssetReward, (asset_id, asset_variation_id, asset_rental_option_id))
};

struct BattlePassResponseRewards {
  std::vector<BattlePassResponseProgressionPointsReward> progression_points_rewards;
  std::vector<BattlePassResponseProgressionResetReward> progression_reset_rewards;
  std::vector<BattlePassResponseAssetReward> asset_rewards;
  RECORD(BattlePassResponseRewards, (progression_points_rewards, progression_reset_rewards, asset_rewards))
};

/// One tier of a battle pass: from how many points it is reached, and what it gives.
struct BattlePassResponseItem {
  int step = 0;
  int points_threshold = 0;
  BattlePassResponseRewards rewards;
  RECORD(BattlePassResponseItem, (step, points_threshold, rewards))
};

}  // namespace varnokast
