#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace varnokast {

struct WrapperQuestGoalTierRewardObjectId {
  uint16_t goalTier = 0;
  bool claimed = false;
  std::vector<std::string> listObjectIdsRewardAtTier;
  RECORD(WrapperQuestGoalTierRewardObjectId, (goalTier, claimed, listObjectIdsRewardAtTier))
};

struct WrapperQuest {
  uint16_t questId = 0;
  uint16_t currentProgress = 0;
  std::string assignedDateTime;
  uint16_t expirationTimeInHours = 0;
  std::vector<WrapperQuestGoalTierRewardObjectId> listWrapperQuestGoalTier;

  /// Stops at the last tier's goal, however large the amount.
  void AddProgress(uint16_t amount) {
    if (listWrapperQuestGoalTier.empty()) return;
    currentProgress =
        static_cast<uint16_t>(std::min<int>(currentProgress + amount, listWrapperQuestGoalTier.back().goalTier));
  }
  /// The first goal not reached yet, or the last one.
  uint16_t GetCurrentGoal() const {
    uint16_t goal = 0;
    for (const WrapperQuestGoalTierRewardObjectId& tier : listWrapperQuestGoalTier) {
      goal = tier.goalTier;
      if (currentProgress < goal) break;
    }
    return goal;
  }

  RECORD(WrapperQuest, (questId, currentProgress, assignedDateTime, expirationTimeInHours, listWrapperQuestGoalTier))
};

struct WrapperCurrentQuestsPlayer {
  std::vector<WrapperQuest> listWrapperQuestsDaily;
  std::vector<WrapperQuest> listWrapperQuestsWeekly;
  std::vector<WrapperQuest> listWrapperQuestsMonthly;
  std::vector<WrapperQuest> listWrapperQuestsSeason;
  std::vector<WrapperQuest> listWrapperQuestsChallenge;
  RECORD(WrapperCurrentQuestsPlayer, (listWrapperQuestsDaily, listWrapperQuestsWeekly, listWrapperQuestsMonthly,
                                      listWrapperQuestsSeason, listWrapperQuestsChallenge))
};

}  // namespace varnokast
