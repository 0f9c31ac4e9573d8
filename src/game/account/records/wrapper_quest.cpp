/*
 * Caps quest progress at the last tier's goal and finds the goal being worked toward; without
 * tiers, progress stays unchanged and the goal is 0.
 */
#include "game/account/records/wrapper_quest.h"

#include <algorithm>

namespace varnokast {

void WrapperQuest::AddProgress(uint16_t amount) {
  if (listWrapperQuestGoalTier.empty()) return;
  currentProgress = std::min<int>(currentProgress + amount, listWrapperQuestGoalTier.back().goalTier);
}

uint16_t WrapperQuest::GetCurrentGoal() const {
  uint16_t goal = 0;
  for (const WrapperQuestGoalTierRewardObjectId& tier : listWrapperQuestGoalTier) {
    goal = tier.goalTier;
    if (currentProgress < goal) break;
  }
  return goal;
}

}  // namespace varnokast
