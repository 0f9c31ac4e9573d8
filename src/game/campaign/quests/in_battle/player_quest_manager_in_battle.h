#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/campaign/quests/in_battle/quest_counters.h"

namespace varnokast {

/// A player's quest counters in a battle, on its server. At the end the results take from it what each quest gained.
class PlayerQuestManagerInBattle : public NetworkBehaviourReconnect {
 public:
  const std::vector<Ref<QuestCountValuesInBattle>>& ListQuestCountValuesInBattle() const {
    return listQuestCountValuesInBattle;
  }

  /// A quest's id and then its count, for each counter in order.
  std::vector<uint16_t> GetArrayOfAllQuestProgress();

 private:
  void OnServerStart() override { StartSequence(WaitForPlayerCloudDataServerLoaded()); }
  Sequence WaitForPlayerCloudDataServerLoaded();

  bool playerIsBot = false;
  std::vector<Ref<QuestCountValuesInBattle>> listQuestCountValuesInBattle;
  std::vector<uint16_t> arrayQuestId_QuestProgress;

  AUTHORED(PlayerQuestManagerInBattle, NetworkBehaviourReconnect, (playerIsBot))
};

}  // namespace varnokast
