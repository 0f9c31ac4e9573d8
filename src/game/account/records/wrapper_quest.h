/*
 * Models quests with tiered goals and a limited lifetime, grouped by kind for one player. Progress
 * is a single number measured against all tiers of a quest, which must be listed with rising
 * goals. Expiry is worked out from the assignment time whenever it is asked for, and is not
 * stored.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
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
    // Needed because back() on an empty list is undefined.
    if (listWrapperQuestGoalTier.empty()) return;
    // The sum is made in int, so it cannot wrap at 65535 before the cap applies. With goals 10 and
    // 25, progress 20 plus 50 gives 70 and is stored as 25.
    currentProgress =
        static_cast<uint16_t>(std::min<int>(currentProgress + amount, listWrapperQuestGoalTier.back().goalTier));
  }
  /// The first goal not reached yet, or the last one.
  uint16_t GetCurrentGoal() const {
    uint16_t goal = 0;
    for (const WrapperQuestGoalTierRewardObjectId& tier : listWrapperQuestGoalTier) {
      goal = tier.goalTier;
      // Strictly less, so a goal just met counts as reached: with goals 10, 25 and 50, progress 10
      // gives 25, and progress 50 runs off the end and gives 50.
      if (currentProgress < goal) break;
    }
    return goal;
  }

  /// Whether its time has run out by `now`, seconds since 1970, or it was given at no time that can be read.
  bool HasExpired(double now) const {
    std::tm parts{};
    const char* end = strptime(assignedDateTime.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    // Null means that the text did not match the format; a leftover character means that something
    // follows the Z.
    if (!end || *end != '\0') return true;
    constexpr double kSecondsAnHour = 3600;
    // timegm reads the parts as UTC, where mktime would apply the local time zone. A quest of 24
    // hours expires exactly 86400 seconds after its assignment.
    return now >= static_cast<double>(timegm(&parts)) + expirationTimeInHours * kSecondsAnHour;
  }

  RECORD(WrapperQuest, (questId, currentProgress, assignedDateTime, expirationTimeInHours, listWrapperQuestGoalTier))
};

struct WrapperCurrentQuestsPlayer {
  bool AnyHasExpired(double now) const {
    // Pointers, so that the lists are not copied. A new kind of quest has to be added here to be
    // checked.
    for (const auto* list : {&listWrapperQuestsDaily, &listWrapperQuestsWeekly, &listWrapperQuestsMonthly,
                             &listWrapperQuestsSeason, &listWrapperQuestsChallenge}) {
      for (const WrapperQuest& quest : *list) {
        if (quest.HasExpired(now)) return true;
      }
    }
    return false;
  }

  std::vector<WrapperQuest> listWrapperQuestsDaily;
  std::vector<WrapperQuest> listWrapperQuestsWeekly;
  std::vector<WrapperQuest> listWrapperQuestsMonthly;
  std::vector<WrapperQuest> listWrapperQuestsSeason;
  std::vector<WrapperQuest> listWrapperQuestsChallenge;
  RECORD(WrapperCurrentQuestsPlayer, (listWrapperQuestsDaily, listWrapperQuestsWeekly, listWrapperQuestsMonthly,
                                      listWrapperQuestsSeason, listWrapperQuestsChallenge))
};

}  // namespace varnokast
