#pragma once

#include <map>

#include "game/campaign/quests/so_quest.h"
#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

/// Every quest that the services may give, by list, and found by id. It lasts for the run, so battles have it too.
class DictionarySOQuest : public Persistent<DictionarySOQuest> {
 public:
  /// None when no quest has that id.
  Ref<SOQuest> Item(uint16_t questId) const;

  const std::vector<Ref<SOQuest>>& ListWrapperQuestsDaily() const { return listWrapperQuestsDaily; }
  const std::vector<Ref<SOQuest>>& ListWrapperQuestsWeekly() const { return listWrapperQuestsWeekly; }
  const std::vector<Ref<SOQuest>>& ListWrapperQuestsMonthly() const { return listWrapperQuestsMonthly; }
  const std::vector<Ref<SOQuest>>& ListWrapperQuestsChallenge() const { return listWrapperQuestsChallenge; }
  const std::vector<Ref<SOQuest>>& ListWrapperQuestsSeason() const { return listWrapperQuestsSeason; }

 private:
  void OnEnable() override;

  std::vector<Ref<SOQuest>> listWrapperQuestsDaily;
  std::vector<Ref<SOQuest>> listWrapperQuestsWeekly;
  std::vector<Ref<SOQuest>> listWrapperQuestsMonthly;
  std::vector<Ref<SOQuest>> listWrapperQuestsChallenge;
  std::vector<Ref<SOQuest>> listWrapperQuestsSeason;
  std::map<uint16_t, Ref<SOQuest>> dictionaryQuestId_SoQuest;
  bool built = false;

  AUTHORED(DictionarySOQuest, Persistent,
           (listWrapperQuestsDaily, listWrapperQuestsWeekly, listWrapperQuestsMonthly, listWrapperQuestsChallenge,
            listWrapperQuestsSeason))
};

/// Kept for the run beside the registry. The player's quests come inside his cloud record, so it holds none itself.
class CurrentQuestPlayerManager : public Persistent<CurrentQuestPlayerManager> {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerCloudDataLoaded() {}

  Ref<ScriptableEventEmpty> sePlayerCloudDataLoaded;
  std::vector<WrapperQuest> listCurrentQuest;

  AUTHORED(CurrentQuestPlayerManager, Persistent, (sePlayerCloudDataLoaded))
};

}  // namespace varnokast
