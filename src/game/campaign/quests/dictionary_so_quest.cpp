/*
 * Merges the five quest lists into one map for lookup by id, and ties the quest manager to the
 * cloud data channel while it is enabled.
 */
#include "game/campaign/quests/dictionary_so_quest.h"

namespace varnokast {

Ref<SOQuest> DictionarySOQuest::Item(uint16_t questId) const {
  const auto found = dictionaryQuestId_SoQuest.find(questId);
  return found == dictionaryQuestId_SoQuest.end() ? Ref<SOQuest>() : found->second;
}

void DictionarySOQuest::OnEnable() {
  // The map outlives a disable, so enabling again must not refill it.
  if (std::exchange(built, true)) return;
  for (const auto* list : {&listWrapperQuestsDaily, &listWrapperQuestsWeekly, &listWrapperQuestsMonthly,
                           &listWrapperQuestsChallenge, &listWrapperQuestsSeason}) {
    // For a repeated id emplace keeps the first entry, so daily comes before weekly.
    for (const Ref<SOQuest>& quest : *list) dictionaryQuestId_SoQuest.emplace(quest->QuestId(), quest);
  }
}

void CurrentQuestPlayerManager::OnEnable() {
  sePlayerCloudDataLoaded->Subscribe({this, &CurrentQuestPlayerManager::OnPlayerCloudDataLoaded});
}

void CurrentQuestPlayerManager::OnDisable() {
  sePlayerCloudDataLoaded->Unsubscribe({this, &CurrentQuestPlayerManager::OnPlayerCloudDataLoaded});
}

}  // namespace varnokast
