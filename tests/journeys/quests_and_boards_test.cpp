// Two games on the real services, in a one against one on the battle server that those launch, with the relics that
// the shipped configuration scatters: the winner trains villagers and picks up a relic by touch, and at home finds his
// quests advanced, a goal paid and himself first on the board, with his tier.

#include <gmock/gmock.h>

#include <thread>

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/account/leaderboards/panel_leader_boards.h"
#include "game/account/leaderboards/user_elo_info.h"
#include "game/battle_setup/special_events/special_events.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/panel/button_create_new_unit_ui.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/campaign/quests/panel_current_quests_player.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "platform/base/files.h"
#include "platform/online/client/authentication.h"
#include "platform/ui/ui_text.h"
#include "services/storage/database.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

constexpr uint8_t kVillagerType = 1;

template <class T>
Ref<T> OwnOf(const OrderedMap<uint16_t, Ref<T>>& entries, const std::function<bool(const T&)>& wanted) {
  for (const auto& [id, entry] : entries) {
    if (entry && entry->IsLocalPlayer() && wanted(*entry)) return entry;
  }
  return nullptr;
}

std::string TextIn(const SceneObject& object, std::string_view path) {
  return object.Find(path)->GetComponent<UiText>()->Text();
}

TEST(QuestsAndBoardsJourney, TheVillagersAndTheRelicOfAOneAgainstOneAdvanceTheQuestsAndPutTheWinnerOnTheBoard) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  Rig rig;
  const auto started = std::chrono::steady_clock::now();
  rig.onFrame.Add([&](float) { std::this_thread::sleep_until(started + std::chrono::duration<double>(rig.Now())); });
  Runtime& ana = LaunchGameOnline(rig, services.Url(), "ana");
  WaitForHome(rig);
  const std::string anaId = PlayerDataFromLobby::Instance->PlayerIdLogin();
  // Her daily quests: villagers to train and buildings to damage.
  const WrapperCurrentQuestsPlayer& given = PlayerCloudDataManager::Instance->Record()->wrapperCurrentQuestsPlayer;
  ASSERT_EQ(given.listWrapperQuestsDaily.size(), 2u);
  EXPECT_EQ(given.listWrapperQuestsDaily[0].questId, 1);
  EXPECT_EQ(given.listWrapperQuestsDaily[1].questId, 2);
  rig.RunUntil([] { return UserEloInfo::Instance->EloLoaded(); }, 30);
  EXPECT_EQ(UserEloInfo::Instance->PlayerEloString(), "Unranked");
  EXPECT_FALSE(Hand(rig).CanReach("EloSection/Rating/Points"));
  // Before her first battle the board has no place for her.
  Hand(rig).Press("OpenLeaderBoards");
  // Of the home screen now shown, which the return from a battle loads anew.
  const auto firstBattleText = [] {
    return FindAllByType<PanelLeaderBoards>().at(0)->GetObject().Find("Body/Boards/Lists/Battle1vs1/FirstBattle");
  };
  rig.RunUntil([&] { return firstBattleText()->IsActive(); }, 30);
  EXPECT_TRUE(Shown<EntryPlayerRank>().empty());
  Hand(rig).Press("CloseLeaderBoards");
  Runtime& bruno = LaunchGameOnline(rig, services.Url(), "bruno");
  WaitForHome(rig);

  for (Runtime* phone : {&ana, &bruno}) {
    On(*phone);
    Hand(rig).Press("Play");
    Hand(rig).Press("Battle1vs1");
  }
  rig.RunUntil([&] { return On(ana), WaitingStartGame::BattleHasStarted(); }, 90);
  rig.RunUntil([&] { return On(bruno), WaitingStartGame::BattleHasStarted(); }, 30);

  On(ana);
  Hand hand(rig);
  const auto ownTown = [] {
    return OwnOf<Building>(DictionaryBuildingsNetworkSyncronized::Instance->AllBuildings(),
                           [](const Building&) { return true; });
  };
  const auto villagers = [] {
    return std::ranges::count_if(DictionaryUnitsNetworkSyncronized::Instance->AllUnits(), [](const auto& entry) {
      return entry.second && entry.second->IsLocalPlayer() && entry.second->SoUnitTypeId() == kVillagerType;
    });
  };
  rig.RunUntil([&] { return ownTown() && villagers() >= 4; }, 30);
  const Vec3 home = ownTown()->Position();
  hand.TapAt(home);
  rig.RunUntil([] { return !Shown<ButtonCreateNewUnitUI>().empty(); }, 10);
  for (int order = 0; order < 2; ++order) hand.Tap(*Shown<ButtonCreateNewUnitUI>().at(0));

  // A villager walks to the nearest relic that it can reach.
  std::vector<Ref<ObjectCollectableInBattle>> relics = FindAllByType<ObjectCollectableInBattle>();
  ASSERT_EQ(relics.size(), 30u);
  std::ranges::sort(relics, {}, [&](const Ref<ObjectCollectableInBattle>& relic) {
    return glm::length(relic->GetObject().Position() - home);
  });
  bool collected = false;
  for (size_t tried = 0; tried < 4 && !collected; ++tried) {
    const Ref<ObjectCollectableInBattle> relic = relics[tried];
    const Ref<Unit> villager = OwnOf<Unit>(DictionaryUnitsNetworkSyncronized::Instance->AllUnits(),
                                           [](const Unit& unit) { return unit.SoUnitTypeId() == kVillagerType; });
    ASSERT_TRUE(villager);
    hand.TapAt(villager->Position());
    hand.TapAt(relic->GetObject().Position());
    for (const double until = rig.Now() + 45; rig.Now() < until && relic;) rig.Step();
    collected = !relic;
  }
  ASSERT_TRUE(collected) << "no relic of the four nearest could be reached";
  // The two villagers ordered finish the first goal of six.
  rig.RunUntil([&] { return villagers() >= 6; }, 60);

  On(bruno);
  Hand(rig).Press("Surrender");
  Hand(rig).Press("PanelConfirmation/Accept");
  On(ana);
  Hand(rig).Press("PanelBattleWinnerOnline/Leave");
  WaitForHome(rig);

  // The services counted six villagers at least, paid the first goal of that quest and counted the relic.
  const auto stored = Database(folder.Path() + "/services.sqlite")
                          .Text("SELECT record FROM player_records WHERE player_id = ?", {anaId});
  const WrapperCurrentQuestsPlayer quests =
      FromJson<WrapperPlayerCloudData>(stored.value()).value().wrapperCurrentQuestsPlayer;
  EXPECT_GE(quests.listWrapperQuestsDaily.at(0).currentProgress, 6);
  EXPECT_TRUE(quests.listWrapperQuestsDaily.at(0).listWrapperQuestGoalTier.at(0).claimed);
  EXPECT_EQ(quests.listWrapperQuestsMonthly.at(0).currentProgress, 1);
  const auto reply = Database(folder.Path() + "/services.sqlite").Text("SELECT reply FROM battle_results", {});
  const PlayerDataResponse paid = FromJson<BattleResultsResponse>(reply.value()).value().winningPlayerData.at(0);
  // The win pays 50, 3 a minute, and the quest's goal 20.
  EXPECT_GE(paid.softCurrencyGet, 50 + 20);
  EXPECT_EQ((paid.softCurrencyGet - 70) % 3, 0);
  EXPECT_EQ(Hand(rig).TextOf("PanelRewardsFromBattle/Earned/Coins/Amount"), std::to_string(paid.softCurrencyGet));
  Hand(rig).Press("Claim");

  // At home, by touch: the quests as the battle left them, then the board and the tier.
  Hand(rig).Press("OpenQuests");
  rig.RunUntil([] { return Shown<PanelQuest>().size() == 2; }, 10);
  const std::vector<Ref<PanelQuest>> lines = Shown<PanelQuest>();
  EXPECT_EQ(TextIn(lines[0]->GetObject(), "Text/Progress/Count"),
            fmt::format("{}/15", quests.listWrapperQuestsDaily[0].currentProgress));
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Hand(rig).Press("Monthly");
  rig.RunUntil([] { return Shown<PanelQuest>().size() == 1; }, 10);
  EXPECT_EQ(TextIn(Shown<PanelQuest>().at(0)->GetObject(), "Text/Progress/Count"), "1/5");
  Hand(rig).Press("CloseQuests");

  // The battle's return has the board read again: both players are on it now, she first, with her row pinned.
  Hand(rig).Press("OpenLeaderBoards");
  rig.RunUntil([] { return Shown<EntryPlayerRank>().size() == 3; }, 30);
  const std::vector<Ref<EntryPlayerRank>> rows = Shown<EntryPlayerRank>();
  EXPECT_FALSE(firstBattleText()->IsActive());
  EXPECT_EQ(TextIn(rows[0]->GetObject(), "Name"), Authentication::Current().PlayerName());
  EXPECT_EQ(TextIn(rows[0]->GetObject(), "Place/Position"), "1");
  EXPECT_EQ(TextIn(rows[0]->GetObject(), "Score"), std::to_string(1000 + paid.eloGet));
  // Beside the board, her summary: Silver, and one battle played and won.
  EXPECT_EQ(Hand(rig).TextOf("Tier/Label"), "Plata");
  EXPECT_EQ(Hand(rig).TextOf("Played/Value"), "1");
  EXPECT_EQ(Hand(rig).TextOf("WinRate/Value"), "100%");
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Hand(rig).Press("CloseLeaderBoards");
  // Her rating of 1000 and more has her Silver, up to 1500, on the small profile.
  rig.RunUntil([] { return UserEloInfo::Instance && UserEloInfo::Instance->EloLoaded(); }, 30);
  EXPECT_EQ(UserEloInfo::Instance->PlayerEloString(), "Silver");
  EXPECT_EQ(Hand(rig).TextOf("EloSection/Rating/Points"), fmt::format("{} / 1500", 1000 + paid.eloGet));
  for (Runtime* phone : {&ana, &bruno}) rig.Stop(*phone);
}

}  // namespace
}  // namespace varnokast
