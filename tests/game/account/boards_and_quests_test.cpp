/*
 * Checks what the leaderboards, the ranked summary, the small profile and the quests panel show,
 * using the whole game and test services. Scores and records are written straight into the
 * services' database, and the phone learns of them when it next reads them: on opening a board, on
 * loading the home screen or on a new run. Quests are mostly changed in the phone's own record
 * instead, which the panel reads when it opens. Several tests therefore depend on the order of
 * writing, loading home and opening a panel.
 */
#include <gmock/gmock.h>

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/account/leaderboards/leader_boards_manager.h"
#include "game/account/leaderboards/panel_leader_boards.h"
#include "game/account/leaderboards/panel_my_rank_info.h"
#include "game/account/leaderboards/user_elo_info.h"
#include "game/account/profile/panel_mini_player_perfil.h"
#include "game/campaign/quests/dictionary_so_quest.h"
#include "game/campaign/quests/panel_current_quests_player.h"
#include "game/shell/records/player_data_from_battle_pvp.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

class BoardsAndQuests : public testing::Test {
 protected:
  // The player's id is known only after the sign-in, so it is read once the home screen is up.
  void SetUp() override {
    LaunchGame(rig);
    WaitForHome(rig);
    me = PlayerDataFromLobby::Instance->PlayerIdLogin();
  }

  // Submits inside a transaction on the services' side. Nothing on the phone is told, so a screen
  // that has already read its score keeps the old one.
  void Score(const std::string& board, const std::string& player, double score) {
    Services& backend = *services;
    backend.database.Transact([&] { backend.leaderboards.Submit(board, player, score); });
  }

  /// Others on the board, first to last, each of a name of his own.
  void Rivals(int count) {
    for (int index = 0; index < count; ++index) {
      const std::string id = fmt::format("rival{}", index);
      services->database.Execute("INSERT INTO players (id, name) VALUES (?, ?)", {id, fmt::format("Rival#{}", index)});
      // Scores fall by 10 from 2000.5, so thirty rivals end at 1710.5, all above the 980 that the
      // tests give the player. The half point shows that fractions are displayed.
      Score("LeaderBoardBattle1vs1", id, 2000.5 - 10 * index);
    }
  }

  // The mode and the results must be set before the lobby loads, since that load applies them. It
  // then presses the claim button, so it suits only modes whose return opens the rewards panel.
  void ComeHomeFrom(BattleMode mode, bool won = false) {
    PlayerDataFromLobby::Instance->battleModeSelected = mode;
    PlayerDataFromBattlePvp::Instance->comeFromPvpBattle = true;
    PlayerDataFromBattlePvp::Instance->rewards.won = won;
    Scenes().LoadNow("LobbyScene");
    WaitForHome(rig);
    Hand(rig).Press("Claim");
  }

  // Counts the pinned copy as a row of its own, besides the row that it follows.
  static std::vector<Ref<EntryPlayerRank>> Rows() { return Shown<EntryPlayerRank>(); }
  static std::string TextIn(const Component& row, std::string_view path) {
    return row.GetObject().Find(path)->GetComponent<UiText>()->Text();
  }

  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  std::string me;
};

TEST_F(BoardsAndQuests, TheBoardShowsPlacesFromOneAndPinsTheOwnRowOnceAndIsReadAgainOnlyAfterABattle) {
  Rivals(30);
  Score("LeaderBoardBattle1vs1", me, 980);
  Hand(rig).Press("OpenLeaderBoards");
  rig.Run(1);
  std::vector<Ref<EntryPlayerRank>> rows = Rows();
  // 30 rivals, the player's own row and its pinned copy.
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(TextIn(*rows[0], "Place/Position"), "1");
  EXPECT_TRUE(rows[0]->GetObject().Find("Place/Medal/First")->IsActive());
  EXPECT_EQ(TextIn(*rows[0], "Score"), "2000.5");
  EXPECT_EQ(TextIn(*rows[3], "Place/Position"), "4");
  // Medals are for the first places only; the fourth row has no medal image to show.
  EXPECT_FALSE(rows[3]->GetObject().Find("Place/Medal")->GetComponentInChildren<UiImage>());
  // Only the pinned copy has a row that it follows, which is how it is told from the real one.
  const auto pinned = std::ranges::count_if(
      rows, [](const Ref<EntryPlayerRank>& row) { return static_cast<bool>(row->FollowedRow()); });
  EXPECT_EQ(pinned, 1);
  EXPECT_EQ(services.CallsTo("/leaderboards/scores"), 1);

  Hand(rig).Press("CloseLeaderBoards");
  rig.Run(1);
  Hand(rig).Press("OpenLeaderBoards");
  rig.Run(1);
  // Still one call: opening the board a second time uses the page that was read before.
  EXPECT_EQ(services.CallsTo("/leaderboards/scores"), 1);
  EXPECT_EQ(Rows().size(), 32u);

  // The return from a battle of another mode keeps the page; the return from a one against one has it read again.
  Hand(rig).Press("CloseLeaderBoards");
  ComeHomeFrom(BattleMode::Battle2vs2);
  Hand(rig).Press("OpenLeaderBoards");
  rig.Run(1);
  EXPECT_EQ(services.CallsTo("/leaderboards/scores"), 1);
  Hand(rig).Press("CloseLeaderBoards");
  ComeHomeFrom(BattleMode::Battle1vs1);
  Hand(rig).Press("OpenLeaderBoards");
  rig.Run(1);
  EXPECT_EQ(services.CallsTo("/leaderboards/scores"), 2);
  rows = Rows();
  EXPECT_EQ(rows.size(), 32u);
  EXPECT_EQ(std::ranges::count_if(
                rows, [](const Ref<EntryPlayerRank>& row) { return static_cast<bool>(row->FollowedRow()); }),
            1);
  const auto own =
      std::ranges::find_if(rows, [](const Ref<EntryPlayerRank>& row) { return static_cast<bool>(row->FollowedRow()); });
  // Found through the row that it follows, the pinned copy must carry the same data: thirty rivals
  // are ahead, so its place is 31.
  EXPECT_EQ(TextIn(**own, "Score"), "980");
  EXPECT_EQ(TextIn(**own, "Place/Position"), "31");

  // A mode that he has not played shows its first-battle text, although its board has entries.
  Score("LeaderBoardBattle2vs2", "rival1", 1200);
  Hand(rig).Press("Tabs/Battle2vs2");
  rig.Run(1);
  const SceneObject& lists = *FindAllByType<PanelLeaderBoards>().at(0)->GetObject().Find("Body/Boards/Lists");
  EXPECT_TRUE(lists.Find("Battle2vs2/FirstBattle")->IsActive());
  EXPECT_FALSE(lists.Find("Battle1vs1/List")->IsActive());
}

TEST_F(BoardsAndQuests, TheSmallProfileShowsTheRankedTierOnceThereIsOneAndReadsItAgainAtHome) {
  // Without a ranked score there are no points to show, so that part of the profile cannot be
  // reached.
  EXPECT_FALSE(Hand(rig).CanReach("EloSection/Rating/Points"));
  Score("LeaderBoardRank", me, 1600);
  // The home screen is loaded again, as after a battle, with the login data of this run held.
  Scenes().LoadNow("LobbyScene");
  WaitForHome(rig);
  rig.Run(1);
  EXPECT_EQ(UserEloInfo::Instance->PlayerEloString(), "Gold");
  EXPECT_EQ(Hand(rig).TextOf("EloSection/Rating/Points"), "1600 / 2250");
  const UiSlider& bar =
      *FindAllByType<PanelMiniPlayerPerfil>().at(0)->GetObject().Find("Bar")->GetComponent<UiSlider>();
  // The slider works in rating points and runs from the tier's lower bound to the next tier's, so
  // 1600 sits 100 points into a range of 750.
  EXPECT_EQ(bar.Min(), 1500);
  EXPECT_EQ(bar.Max(), 2250);
  EXPECT_EQ(bar.Value(), 1600);
}

TEST_F(BoardsAndQuests, TheRankedSummaryShowsTheTierWithItsBadgesTheRatingToTheNextTierAndTheWinRate) {
  // Loads, changes and stores the record in one transaction, so the rest of the player's record is
  // kept.
  services->database.Transact([&] {
    WrapperPlayerCloudData record = services->records.Load(me);
    record.wrapperPlayerBattleStatistics.quantityBattlesPlayed = 8;
    record.wrapperPlayerBattleStatistics.quantityBattlesWin = 1;
    services->records.Store(me, record);
  });
  Score("LeaderBoardRank", me, 1600);
  // What he has played comes with the login data, once a run.
  rig.Stop(Runtime::Current());
  LaunchGame(rig);
  WaitForHome(rig);
  rig.RunUntil([] { return UserEloInfo::Instance->EloLoaded(); });
  Hand(rig).Press("OpenLeaderBoards");
  Hand hand(rig);
  EXPECT_EQ(hand.TextOf("Tier/Label"), "Oro");
  EXPECT_EQ(hand.TextOf("Rating/Score"), "1600 / 2250");
  EXPECT_EQ(hand.TextOf("Played/Value"), "8");
  EXPECT_EQ(hand.TextOf("Won/Value"), "1");
  // 12.5 goes to the even neighbour.
  EXPECT_EQ(hand.TextOf("WinRate/Value"), "12%");
  const SceneObject& summary = FindAllByType<PanelMyRankInfo>().at(0)->GetObject();
  for (const std::string tier : {"Unranked", "Bronze", "Silver", "Gold", "Diamond"}) {
    // Exactly one badge and one next-tier mark may be active; a badge left on from the scene's
    // defaults would fail here.
    EXPECT_EQ(summary.Find("Badge/" + tier)->IsActive(), tier == "Gold") << tier;
    EXPECT_EQ(summary.Find("Rating/Next/" + tier)->IsActive(), tier == "Gold") << tier;
  }
  const UiSlider& bar = *summary.Find("Bar")->GetComponent<UiSlider>();
  EXPECT_EQ(bar.Min(), 1500);
  EXPECT_EQ(bar.Max(), 2250);
  EXPECT_EQ(bar.Value(), 1600);

  // A battle won since then counts at once.
  Hand(rig).Press("CloseLeaderBoards");
  // The win is added on the phone without a new login: 8 and 1 become 9 and 2, and 2 / 9 is 22.2
  // percent, shown as 22.
  ComeHomeFrom(BattleMode::Battle1vs1, true);
  Hand(rig).Press("OpenLeaderBoards");
  EXPECT_EQ(Hand(rig).TextOf("Played/Value"), "9");
  EXPECT_EQ(Hand(rig).TextOf("Won/Value"), "2");
  EXPECT_EQ(Hand(rig).TextOf("WinRate/Value"), "22%");
}

/// The icon beside the tier's name is in that tier's colour: a silver player sees no golden shield there.
TEST_F(BoardsAndQuests, TheTiersIconBesideItsNameIsInTheTiersOwnColour) {
  for (const auto& [score, tier, label] : {std::tuple{500, "Bronze", "Bronce"}, std::tuple{1000, "Silver", "Plata"},
                                           std::tuple{2400, "Diamond", "Diamante"}}) {
    Score("LeaderBoardRank", me, score);
    Scenes().LoadNow("LobbyScene");
    WaitForHome(rig);
    // Waits for the tier as well as for the loaded flag, because the flag alone could still speak
    // of the score from the round before.
    rig.RunUntil(
        [&] { return UserEloInfo::Instance->EloLoaded() && UserEloInfo::Instance->PlayerEloString() == tier; });
    Hand(rig).Press("OpenLeaderBoards");
    EXPECT_EQ(Hand(rig).TextOf("Tier/Label"), label);
    const SceneObject& summary = FindAllByType<PanelMyRankInfo>().at(0)->GetObject();
    const UiImage& badge = *summary.Find(std::string("Badge/") + tier)->GetComponent<UiImage>();
    const UiImage& icon = *summary.Find("Tier/Icon")->GetComponent<UiImage>();
    EXPECT_TRUE(summary.Find(std::string("Badge/") + tier)->IsActive()) << tier;
    EXPECT_EQ(icon.sprite, badge.sprite) << tier;
    // The casts compare the colour values themselves rather than the properties that hold them.
    EXPECT_EQ(static_cast<const Color&>(icon.color), static_cast<const Color&>(badge.color)) << tier;
    Hand(rig).Press("CloseLeaderBoards");
  }
}

TEST_F(BoardsAndQuests, TheQuestsPanelShowsEachQuestOnceWithItsProgressToTheNextGoal) {
  WrapperCurrentQuestsPlayer& quests = PlayerCloudDataManager::Instance->Record()->wrapperCurrentQuestsPlayer;
  // The two daily quests cover both cases: 3 is short of the first goal, while 500 is past it and
  // has to be measured against the next.
  quests.listWrapperQuestsDaily[0].currentProgress = 3;
  quests.listWrapperQuestsDaily[1].currentProgress = 500;
  quests.listWrapperQuestsWeekly.clear();
  // Opening the panel twice shows that its lines are not added again on top of the old ones; two
  // daily quests must stay two lines.
  for (int time = 0; time < 2; ++time) {
    Hand(rig).Press("OpenQuests");
    rig.Run(1);
    EXPECT_EQ(Shown<PanelQuest>().size(), 2u);
    Hand(rig).Press("CloseQuests");
    rig.Run(1);
  }
  Hand(rig).Press("OpenQuests");
  rig.Run(1);
  // The first goal is six villagers.
  EXPECT_EQ(Hand(rig).TextOf("Daily/Window/Entries/QuestLine/Text/Progress/Count"), "3/6");
  EXPECT_EQ(Hand(rig).TextOf("Daily/Window/Entries/QuestLine/Text/Name"), "Aldeanos trabajadores");
  // Past the first of its goals, a quest shows the next one.
  const std::vector<Ref<PanelQuest>> lines = Shown<PanelQuest>();
  EXPECT_EQ(lines.at(1)->GetObject().Find("Text/Progress/Count")->GetComponent<UiText>()->Text(), "500/2000");
  // Here the bar holds a fraction, 500 / 2000, unlike the rating bars, which hold points.
  EXPECT_FLOAT_EQ(lines.at(1)->GetObject().Find("Text/Progress/Bar")->GetComponent<UiSlider>()->Value(), 0.25f);
  Hand(rig).Press("Weekly");
  rig.Run(1);
  // The weekly list was emptied above, so the tab must also drop the lines of the daily one.
  EXPECT_THAT(Shown<PanelQuest>(), testing::IsEmpty());
}

TEST_F(BoardsAndQuests, EveryQuestAndTheBoardsFitInBothLanguages) {
  // Every quest that the services may give, in one list.
  std::vector<WrapperQuest>& daily =
      PlayerCloudDataManager::Instance->Record()->wrapperCurrentQuestsPlayer.listWrapperQuestsDaily;
  daily.clear();
  const DictionarySOQuest& registry = *DictionarySOQuest::Instance;
  for (const auto* list :
       {&registry.ListWrapperQuestsDaily(), &registry.ListWrapperQuestsWeekly(), &registry.ListWrapperQuestsMonthly(),
        &registry.ListWrapperQuestsSeason(), &registry.ListWrapperQuestsChallenge()}) {
    for (const Ref<SOQuest>& quest : *list) {
      // One short of the last goal keeps the quest unfinished and on its final tier, which gives
      // its line the largest numbers to fit. A last goal of 2000 would show 1999/2000.
      daily.push_back({.questId = quest->QuestId(),
                       .currentProgress =
                           static_cast<uint16_t>(quest->ListWrapperQuestGoalTierRewardObjectId().back().goalTier - 1),
                       .listWrapperQuestGoalTier = quest->ListWrapperQuestGoalTierRewardObjectId()});
    }
  }
  Rivals(30);
  Score("LeaderBoardBattle1vs1", me, 980);
  for (const int locale : {0, 1}) {
    Localization::Current().SetLocale(locale);
    Hand(rig).Press("OpenQuests");
    // The layout is judged only once a line exists for each quest; before that, a line that does
    // not fit could be missed.
    rig.RunUntil([&] { return Shown<PanelQuest>().size() == daily.size(); });
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty()) << locale;
    Hand(rig).Press("CloseQuests");
    Hand(rig).Press("OpenLeaderBoards");
    // Thirty rivals, the player's row and its pinned copy.
    rig.RunUntil([] { return Rows().size() == 32; });
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty()) << locale;
    Hand(rig).Press("CloseLeaderBoards");
  }
}

// The services have replaced a quest whose time ran out, so the phone's copy of the record is not trusted with one.
TEST_F(BoardsAndQuests, ACopyOfTheRecordWithAQuestWhoseTimeRanOutIsFetchedAgain) {
  // The same player, in a game started again: his copy of the record serves while its quests are current.
  const auto restart = [&] {
    rig.Stop(Runtime::Current());
    LaunchGame(rig);
    WaitForHome(rig);
  };
  restart();
  // Counted after one restart, so that fetches made by the earlier launches do not matter and only
  // the differences below count.
  const int fetched = services.CallsTo("GetPlayerCloudData");
  restart();
  EXPECT_EQ(services.CallsTo("GetPlayerCloudData"), fetched);

  PlayerCloudDataManager::Instance->Record()->wrapperCurrentQuestsPlayer.listWrapperQuestsDaily[0].assignedDateTime =
      "2000-01-01T00:00:00Z";
  // The restart reads the copy in the preferences, not the record in memory, so the changed date
  // has to be written there first.
  PlayerCloudDataManager::Instance->CachePlayerCloudDataInPlayerPrefs();
  restart();
  // Exactly one more fetch: the expired copy is turned down once, and the record that replaces it
  // carries a new date.
  EXPECT_EQ(services.CallsTo("GetPlayerCloudData"), fetched + 1);
  EXPECT_NE(
      PlayerCloudDataManager::Instance->Record()->wrapperCurrentQuestsPlayer.listWrapperQuestsDaily[0].assignedDateTime,
      "2000-01-01T00:00:00Z");
}

}  // namespace
}  // namespace varnokast
