/*
 * Reads the quest registry of the game's content into a catalogue, which the services then only
 * look things up in. Read follows the references of each list to their definitions, and ReadQuest
 * refuses a quest that could not be counted or timed. From here on a list is known by its index
 * alone: kListFields, the catalogue's lists and ListsOf share one order and must change together.
 */
#include "services/quests/quest_catalogue.h"

#include <fmt/core.h>

#include <set>

#include "platform/base/codec.h"
#include "platform/content/library.h"

namespace varnokast {
namespace {

constexpr std::array<const char*, QuestCatalogue::kLists> kListFields = {
    "listWrapperQuestsDaily", "listWrapperQuestsWeekly", "listWrapperQuestsMonthly", "listWrapperQuestsSeason",
    "listWrapperQuestsChallenge"};

QuestCatalogue::Quest ReadQuest(const Node& quest) {
  QuestCatalogue::Quest read{.questId = ReadAs<uint16_t>(quest.Required("questId")),
                             .expirationTimeInHours = ReadAs<uint16_t>(quest.Required("expirationTimeInHours")),
                             .available = !quest.Has("available") || ReadAs<bool>(quest["available"])};
  read.tiers =
      ReadAs<std::vector<WrapperQuestGoalTierRewardObjectId>>(quest.Required("listWrapperQuestGoalTierRewardObjectId"));
  if (read.tiers.empty()) quest.Fail("a quest needs at least one goal tier");
  uint16_t previous = 0;
  for (WrapperQuestGoalTierRewardObjectId& tier : read.tiers) {
    // Counted up from 0, so the first goal is at least 1; goals of 5, 10 and 10 fail at the third.
    // TakeTiersOf relies on the last tier having the highest goal.
    if (tier.goalTier <= previous) quest.Fail("each goal tier must ask for more than the one before it");
    previous = tier.goalTier;
    // A new quest starts with a copy of these tiers, so a claim left in the content would pass for
    // a goal already paid.
    tier.claimed = false;
  }
  if (read.expirationTimeInHours == 0) quest.Fail("a quest must last at least an hour");
  return read;
}

}  // namespace

QuestCatalogue QuestCatalogue::Read(ContentLibrary& content, const std::string& registryId) {
  const Node registry = content.Definition(registryId).Required("components").Required("DictionarySOQuest");
  QuestCatalogue catalogue;
  std::set<uint16_t> ids;
  for (size_t list = 0; list < kLists; ++list) {
    if (!registry.Has(kListFields[list])) continue;
    for (const Node& reference : registry[kListFields[list]].Items()) {
      const std::optional<std::string> id = content.Locate(reference);
      if (!id) reference.Fail(fmt::format("there is no '{}'", reference.Text()));
      const Quest quest = ReadQuest(content.Definition(*id));
      // One set serves all five lists, because AddProgress stops at the first list that holds an
      // id.
      if (!ids.insert(quest.questId).second) reference.Fail("two quests have one id");
      catalogue.lists[list].push_back(quest);
    }
  }
  return catalogue;
}

// Null also for a quest that stands in another list. The pointer leads into the list's own vector,
// so BringUpToDate can work out the quest's place from it.
const QuestCatalogue::Quest* QuestCatalogue::Find(size_t list, uint16_t questId) const {
  const auto found = std::ranges::find(lists[list], questId, &Quest::questId);
  return found == lists[list].end() ? nullptr : &*found;
}

std::array<std::vector<WrapperQuest>*, QuestCatalogue::kLists> ListsOf(WrapperCurrentQuestsPlayer& quests) {
  return {&quests.listWrapperQuestsDaily, &quests.listWrapperQuestsWeekly, &quests.listWrapperQuestsMonthly,
          &quests.listWrapperQuestsSeason, &quests.listWrapperQuestsChallenge};
}

}  // namespace varnokast
