/*
 * Gives a player's object one counter component for each current quest that can be counted in
 * battle, and later reads the counters back as a flat list. The setup sequence waits for the
 * players' cloud data, looks up each quest id in DictionarySOQuest and picks the counter by the
 * quest's class. GetArrayOfAllQuestProgress depends on the list that this sequence fills.
 */
#include "game/campaign/quests/in_battle/player_quest_manager_in_battle.h"

#include "game/battle_setup/players/dictionary_player_cloud_data_server_side.h"
#include "game/campaign/quests/dictionary_so_quest.h"
#include "game/core/log_configurable.h"

namespace varnokast {
namespace {

/// Adds a counter of kind `Counter` when `quest` is of kind `Kind`, counting what `target` gives of it.
template <class Kind, class Counter, class Target>
bool TryToCount(SceneObject& object, SOQuest& quest, uint8_t seat, Target (Kind::*target)() const,
                std::vector<Ref<QuestCountValuesInBattle>>& counters) {
  // A quest of another class gives null, and the false result lets the caller try the next kind.
  Kind* kind = dynamic_cast<Kind*>(&quest);
  if (!kind) return false;
  Asset* counted = (kind->*target)().Get();
  counters.push_back(&object.AddComponent<Counter>([&](Counter& counter) { counter.Setup(seat, quest, counted); }));
  return true;
}

}  // namespace

Sequence PlayerQuestManagerInBattle::WaitForPlayerCloudDataServerLoaded() {
  if (playerIsBot) {
    arrayQuestId_QuestProgress.clear();
    co_return;
  }
  // The instance may not exist yet, so both are awaited; the loop below then uses it without a
  // test.
  co_await Until([] {
    return DictionaryPlayerCloudDataServerSide::Instance &&
           DictionaryPlayerCloudDataServerSide::Instance->PlayerCloudDataServerLoaded();
  });
  const uint8_t seat = PlayerIdCount();
  SceneObject& object = GetObject();
  for (const WrapperQuest& current :
       DictionaryPlayerCloudDataServerSide::Instance->GetCurrentQuestsOfPlayer(PlayerIdLogin())) {
    const Ref<SOQuest> quest =
        DictionarySOQuest::Instance ? DictionarySOQuest::Instance->Item(current.questId) : nullptr;
    // An id that the registry does not know gets no counter, and so no place in the progress list.
    if (!quest) continue;
    auto& counters = listQuestCountValuesInBattle;
    // The chain stops at the first kind that matches, so a quest gets at most one counter; one
    // that matches none is passed over.
    TryToCount<SOQuestCollectable, QuestCountCollectable>(object, *quest, seat, &SOQuestCollectable::SoCollectableType,
                                                          counters) ||
        TryToCount<SOQuestCountBuildingCreatedInBattle, QuestCountBuildingCreatedInBattle>(
            object, *quest, seat, &SOQuestCountBuildingCreatedInBattle::SoBuildingType, counters) ||
        TryToCount<SOQuestCountDamageToBuilding, QuestCountDamageToBuilding>(
            object, *quest, seat, &SOQuestCountDamageToBuilding::SoBuildingType, counters) ||
        TryToCount<SOQuestCountUnitsCreatedInBattle, QuestCountUnitsCreatedInBattle>(
            object, *quest, seat, &SOQuestCountUnitsCreatedInBattle::SoUnitType, counters) ||
        TryToCount<SOQuestCountDamageToUnit, QuestCountDamageToUnit>(object, *quest, seat,
                                                                     &SOQuestCountDamageToUnit::SoUnitType, counters);
  }
  LogConfigurable::LogServerSide("listQuestCountValuesInBattle", true);
}

// Rebuilds the list at each call as pairs of id and count: quest 12 at 3 and quest 40 at 0 give
// {12, 3, 40, 0}.
std::vector<uint16_t> PlayerQuestManagerInBattle::GetArrayOfAllQuestProgress() {
  arrayQuestId_QuestProgress.clear();
  for (const Ref<QuestCountValuesInBattle>& counter : listQuestCountValuesInBattle) {
    // Skipping a lost counter drops both of its entries, which keeps the pairs aligned.
    if (!counter) continue;
    arrayQuestId_QuestProgress.push_back(counter->SoQuest()->QuestId());
    arrayQuestId_QuestProgress.push_back(counter->CountQuantity());
  }
  return arrayQuestId_QuestProgress;
}

}  // namespace varnokast
