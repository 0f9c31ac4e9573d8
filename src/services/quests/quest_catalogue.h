#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/account/records/wrapper_quest.h"

namespace varnokast {

class ContentLibrary;

/// What the services need of the game's quests, read from the same content, so that goals cannot differ.
struct QuestCatalogue {
  struct Quest {
    uint16_t questId = 0;
    uint16_t expirationTimeInHours = 0;
    bool available = true;
    /// From the first; each goal above the one before it.
    std::vector<WrapperQuestGoalTierRewardObjectId> tiers;
  };
  /// Daily, weekly, monthly, season and challenge, in the order of the record's lists.
  static constexpr size_t kLists = 5;
  std::array<std::vector<Quest>, kLists> lists;

  /// Throws a DataError that names the file and line of what is wrong.
  static QuestCatalogue Read(ContentLibrary& content, const std::string& registryId);

  const Quest* Find(size_t list, uint16_t questId) const;
};

/// The record's five lists, in the catalogue's order.
std::array<std::vector<WrapperQuest>*, QuestCatalogue::kLists> ListsOf(WrapperCurrentQuestsPlayer& quests);

}  // namespace varnokast
