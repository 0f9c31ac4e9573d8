/*
 * Data assets for the rewards of a battle pass. The base class holds all the fields, which a
 * BattlePassReward row reads to fill its texts, image and slider; the derived classes add no data,
 * only asset types of their own.
 */
#pragma once

#include "platform/base/describe.h"
#include "platform/scene/asset.h"
#include "platform/ui/sprite.h"

namespace varnokast {

enum class BattlePassRewardCategory : int32_t {
  None = 0,
  Experience = 1,
  Gold = 2,
  PlayerFrame = 3,
  PlayerLogo = 4,
  PlayerTitle = 5
};
// Names the enumerators a second time, so a new category has to be added here as well.
DESCRIBE_ENUM(BattlePassRewardCategory, None, Experience, Gold, PlayerFrame, PlayerLogo, PlayerTitle)

enum class BattlePassRewardType : int32_t { Free = 0, Premium = 1 };
DESCRIBE_ENUM(BattlePassRewardType, Free, Premium)

/// A reward of the battle pass, and how far the player is on the way to it.
class SOBattlePassRewardBase : public Asset {
 public:
  int rewardID = 0;
  BattlePassRewardCategory rewardCategory = BattlePassRewardCategory::None;
  // Decides which of the row's two markers is shown.
  BattlePassRewardType rewardType = BattlePassRewardType::Free;
  bool rewardActive = false;
  bool rewardClaimed = false;
  Sprite rewardImage;
  std::string rewardTitle;
  // A text, which the row shows as it stands.
  std::string rewardLevel;
  // Goes to the row's slider as it is, not divided by the threshold.
  int rewardCurrentPoints = 0;
  int rewardThresholdToNextReward = 0;

  AUTHORED(SOBattlePassRewardBase, Asset,
           (rewardID, rewardCategory, rewardType, rewardActive, rewardClaimed, rewardImage, rewardTitle, rewardLevel,
            rewardCurrentPoints, rewardThresholdToNextReward))
};

// The type does not set rewardCategory, which stays None until authored.
class SOBattlePassRewardExperience : public SOBattlePassRewardBase {
  AUTHORED(SOBattlePassRewardExperience, SOBattlePassRewardBase, ())
};

class SOBattlePassRewardGold : public SOBattlePassRewardBase {
  AUTHORED(SOBattlePassRewardGold, SOBattlePassRewardBase, ())
};

class SOBattlePassRewardPlayerCustomizable : public SOBattlePassRewardBase {
  AUTHORED(SOBattlePassRewardPlayerCustomizable, SOBattlePassRewardBase, ())
};

}  // namespace varnokast
