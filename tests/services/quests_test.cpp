#include <gmock/gmock.h>

#include "platform/online/protocol/paths.h"
#include "support/expect_log.h"
#include "support/rig.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::ElementsAre;

class QuestsAndBoards : public testing::Test {
 protected:
  std::string NewPlayer() {
    const std::string proof = fmt::format(R"({{"secret": "{}", "createAccount": true}})", RandomHex(20));
    return FromJson<SignInReply>(services->Handle({HttpMethod::Post, paths::kSignInAnonymously, "", proof}).body)
        ->playerId;
  }

  /// A one against one that `winner` wins, in which each player's battle counted `progress`.
  BattleResultsResponse Duel(const std::string& winner, const std::string& loser, std::vector<uint16_t> progress = {},
                             std::string battleId = {}) {
    const std::string credential = services->tokens.IssueCredential(
        {battleId.empty() ? RandomHex(8) : battleId, "QueueBattle1vs1", {winner, loser}}, 60);
    const BattleResultsRequest request{{winner}, {loser}, {progress}, {{}}, 30, "LeaderBoardBattle1vs1"};
    const HttpResponse answer = services->Handle(
        {HttpMethod::Post, paths::CloudModule(kVarnokastBackend, "ProcessBattleResults"), credential, ToJson(request)});
    EXPECT_EQ(answer.status, 200) << answer.body;
    return FromJson<BattleResultsResponse>(answer.body).value_or(BattleResultsResponse{});
  }

  HttpResponse Call(const std::string& player, const std::string& path, const std::string& body) {
    return services->Handle({HttpMethod::Post, path, services->tokens.IssueAccess(player, 60), body});
  }

  WrapperCurrentQuestsPlayer QuestsOf(const std::string& player) {
    const HttpResponse answer = Call(player, paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData"), "{}");
    return FromJson<WrapperPlayerCloudData>(answer.body).value().wrapperCurrentQuestsPlayer;
  }

  static std::vector<uint16_t> Ids(const std::vector<WrapperQuest>& list) {
    std::vector<uint16_t> ids;
    for (const WrapperQuest& quest : list) ids.push_back(quest.questId);
    return ids;
  }

  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
  std::string ana = NewPlayer();
  std::string bruno = NewPlayer();
};

TEST_F(QuestsAndBoards, ANewPlayerHoldsTheFirstQuestsOfEachList) {
  const WrapperCurrentQuestsPlayer quests = QuestsOf(ana);
  EXPECT_THAT(Ids(quests.listWrapperQuestsDaily), ElementsAre(1, 2));
  EXPECT_THAT(Ids(quests.listWrapperQuestsWeekly), ElementsAre(4, 5));
  EXPECT_THAT(Ids(quests.listWrapperQuestsMonthly), ElementsAre(6));
  EXPECT_THAT(Ids(quests.listWrapperQuestsSeason), ElementsAre(7));
  EXPECT_THAT(Ids(quests.listWrapperQuestsChallenge), ElementsAre(9));
  const WrapperQuest& villagers = quests.listWrapperQuestsDaily[0];
  EXPECT_EQ(villagers.expirationTimeInHours, 24);
  EXPECT_EQ(villagers.GetCurrentGoal(), 6);
  EXPECT_EQ(ParseUtc(villagers.assignedDateTime), std::floor(rig.UnixTime()));
}

// Quest 1 asks for 6 and then 15 villagers, quest 2 for 500 and then 2,000 damage; a daily tier pays 20.
TEST_F(QuestsAndBoards, ABattleAdvancesQuestsAndPaysEachTierOnce) {
  const int16_t plain = Duel(ana, bruno).winningPlayerData.at(0).softCurrencyGet;
  const int64_t before = services->balances.Of(ana, kSoftCurrencyId);

  const BattleResultsResponse first = Duel(ana, bruno, {1, 7, 2, 100, 999, 7}, "repeated");
  EXPECT_EQ(first.winningPlayerData.at(0).softCurrencyGet, plain + 20);
  EXPECT_EQ(services->balances.Of(ana, kSoftCurrencyId), before + plain + 20);
  // The same battle reported again pays nothing more.
  Duel(ana, bruno, {1, 7, 2, 100}, "repeated");
  EXPECT_EQ(services->balances.Of(ana, kSoftCurrencyId), before + plain + 20);
  WrapperCurrentQuestsPlayer quests = QuestsOf(ana);
  EXPECT_EQ(quests.listWrapperQuestsDaily[0].currentProgress, 7);
  EXPECT_EQ(quests.listWrapperQuestsDaily[1].currentProgress, 100);
  EXPECT_TRUE(quests.listWrapperQuestsDaily[0].listWrapperQuestGoalTier[0].claimed);
  EXPECT_FALSE(quests.listWrapperQuestsDaily[0].listWrapperQuestGoalTier[1].claimed);

  // Far more than the last goal stops there, and finishes both tiers of quest 2 at once.
  EXPECT_EQ(Duel(ana, bruno, {2, 65535, 2, 65535}).winningPlayerData.at(0).softCurrencyGet, plain + 40);
  quests = QuestsOf(ana);
  EXPECT_EQ(quests.listWrapperQuestsDaily[1].currentProgress, 2000);
  EXPECT_EQ(Duel(ana, bruno, {2, 5}).winningPlayerData.at(0).softCurrencyGet, plain);
}

TEST_F(QuestsAndBoards, AQuestWhoseTimeRanOutIsReplaced) {
  Duel(ana, bruno, {1, 5, 4, 50});
  services.SkipAhead(25 * 3600);
  const WrapperCurrentQuestsPlayer quests = QuestsOf(ana);
  // The daily list goes round from the last quest that went, and gives one of them back when it has no other.
  EXPECT_THAT(Ids(quests.listWrapperQuestsDaily), ElementsAre(3, 1));
  EXPECT_EQ(quests.listWrapperQuestsDaily[1].currentProgress, 0);
  EXPECT_FALSE(quests.listWrapperQuestsDaily[1].listWrapperQuestGoalTier[0].claimed);
  // A week's quest is still there, with its progress.
  EXPECT_THAT(Ids(quests.listWrapperQuestsWeekly), ElementsAre(4, 5));
  EXPECT_EQ(quests.listWrapperQuestsWeekly[0].currentProgress, 50);
}

// A record read again is answered by the thread that reads the request, and never once something changed it: a battle,
// a save, a write that was undone, or the running out of a quest.
TEST_F(QuestsAndBoards, ARecordAnsweredAtOnceIsNeverOneThatChanged) {
  const std::string path = paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData");
  // Its record, and whether the answer came at once.
  const auto read = [&](const std::string& player) {
    const std::string token = services->tokens.IssueAccess(player, 60);
    PreparedCall prepared = services->Prepare({HttpMethod::Post, path, token, "{}"});
    const bool atOnce = std::holds_alternative<HttpResponse>(prepared);
    const HttpResponse answer =
        atOnce ? std::get<HttpResponse>(prepared) : std::get<HttpResponse>(std::get<ServiceWork>(prepared)());
    return std::pair(FromJson<WrapperPlayerCloudData>(answer.body).value(), atOnce);
  };
  const auto colour = [](const WrapperPlayerCloudData& record) { return record.CosmeticsOf(0)->empireCustomColor; };
  // The first read gives him his quests, which the next finds stored.
  EXPECT_FALSE(read(ana).second);
  EXPECT_FALSE(read(ana).second);
  EXPECT_TRUE(read(ana).second);

  Duel(ana, bruno, {1, 5});
  auto [afterBattle, battleAtOnce] = read(ana);
  EXPECT_FALSE(battleAtOnce);
  EXPECT_EQ(afterBattle.wrapperCurrentQuestsPlayer.listWrapperQuestsDaily[0].currentProgress, 5);
  EXPECT_TRUE(read(ana).second);

  const HttpResponse saved =
      Call(ana, paths::CloudModule(kVarnokastBackend, "SavePlayerCloudData"),
           R"({"argWrapperEmpireCustomColorPendingToSave": {"colorHexagesimalCode": "00ff00"}})");
  ASSERT_EQ(saved.status, 200) << saved.body;
  EXPECT_EQ(colour(read(ana).first), "00ff00");
  EXPECT_TRUE(read(ana).second);

  // Read, and so offered, inside the transaction that is then undone.
  EXPECT_THROW(services->database.Transact([&] {
    WrapperPlayerCloudData changed = services->records.Load(ana);
    changed.CosmeticsOf(0)->empireCustomColor = "0000ff";
    services->records.Store(ana, changed);
    EXPECT_EQ(colour(read(ana).first), "0000ff");
    EXPECT_TRUE(read(ana).second);
    throw std::runtime_error("undone");
  }),
               std::runtime_error);
  EXPECT_EQ(colour(read(ana).first), "00ff00");

  EXPECT_TRUE(read(ana).second);
  services.SkipAhead(25 * 3600);
  auto [later, laterAtOnce] = read(ana);
  EXPECT_FALSE(laterAtOnce);
  EXPECT_THAT(Ids(later.wrapperCurrentQuestsPlayer.listWrapperQuestsDaily), ElementsAre(3, 1));
}

TEST_F(QuestsAndBoards, StoredQuestsThatTheCatalogueDoesNotKnowAreReplaced) {
  WrapperPlayerCloudData record = services->records.Load(ana);
  const std::string now = FormatUtc(rig.UnixTime());
  record.wrapperCurrentQuestsPlayer.listWrapperQuestsDaily = {
      {.questId = 4000, .assignedDateTime = now, .listWrapperQuestGoalTier = {{.goalTier = 1}}},
      {.questId = 4, .assignedDateTime = now},  // a weekly quest in the daily list
      {.questId = 1,
       .currentProgress = 60000,
       .assignedDateTime = now,
       .listWrapperQuestGoalTier = {{.goalTier = 60000}}},
      {.questId = 2, .assignedDateTime = "yesterday"}};
  services->records.Store(ana, record);

  const WrapperCurrentQuestsPlayer quests = QuestsOf(ana);
  // Quest 2, given at no time that can be read, goes too, and the next of the list takes its place.
  EXPECT_THAT(Ids(quests.listWrapperQuestsDaily), ElementsAre(1, 3));
  // The shipped goals hold, and progress stops at the last of them.
  EXPECT_EQ(quests.listWrapperQuestsDaily[0].currentProgress, 15);
  EXPECT_EQ(quests.listWrapperQuestsDaily[0].listWrapperQuestGoalTier.size(), 2u);
  EXPECT_EQ(quests.listWrapperQuestsDaily[1].assignedDateTime, now);

  // Progress for a quest that he does not hold pays nothing, and an odd list is refused.
  const ExpectLog unheld("who does not hold it");
  const int16_t plain = Duel(ana, bruno).winningPlayerData.at(0).softCurrencyGet;
  EXPECT_EQ(Duel(ana, bruno, {4000, 9}).winningPlayerData.at(0).softCurrencyGet, plain);
  const std::string credential = services->tokens.IssueCredential({"odd", "QueueBattle1vs1", {ana, bruno}}, 60);
  const BattleResultsRequest odd{{ana}, {bruno}, {{1, 2, 3}}, {{}}, 30, "LeaderBoardBattle1vs1"};
  EXPECT_EQ(services
                ->Handle({HttpMethod::Post, paths::CloudModule(kVarnokastBackend, "ProcessBattleResults"), credential,
                          ToJson(odd)})
                .status,
            400);
}

TEST_F(QuestsAndBoards, BoardsRankFromZeroAndGiveTheRankedTier) {
  const auto scores = [&](const std::string& board, int limit) {
    return Call(ana, paths::kLeaderboardScores, fmt::format(R"({{"leaderboardId": "{}", "limit": {}}})", board, limit));
  };
  const auto own = [&](const std::string& player, const std::string& board) {
    return Call(player, paths::kLeaderboardPlayerEntry, fmt::format(R"({{"leaderboardId": "{}"}})", board));
  };
  // Before any battle every board is empty, and nobody has an entry.
  EXPECT_EQ(FromJson<LeaderboardScoresPage>(scores("LeaderBoardBattle1vs1", 100).body)->results.size(), 0u);
  const HttpResponse none = own(ana, "LeaderBoardRank");
  EXPECT_EQ(none.status, 404);
  EXPECT_THAT(none.body, testing::HasSubstr(kEntryNotFound));

  Duel(ana, bruno);
  const LeaderboardScoresPage page = FromJson<LeaderboardScoresPage>(scores("LeaderBoardBattle1vs1", 100).body).value();
  ASSERT_EQ(page.results.size(), 2u);
  EXPECT_EQ(page.results[0].playerId, ana);
  EXPECT_EQ(page.results[0].playerName, services->accounts.NameOf(ana));
  EXPECT_EQ(page.results[0].score, 1016);
  EXPECT_EQ(page.results[1].rank, 1);
  EXPECT_EQ(page.results[1].score, 984);
  const LeaderboardEntry brunoRanked = FromJson<LeaderboardEntry>(own(bruno, "LeaderBoardRank").body).value();
  EXPECT_EQ(brunoRanked.rank, 1);
  EXPECT_EQ(brunoRanked.tier, "rank1");
  EXPECT_EQ(FromJson<LeaderboardEntry>(own(bruno, "LeaderBoardBattle1vs1").body)->tier, "");
  // Royale battles report nothing, so its board stays empty.
  EXPECT_EQ(FromJson<LeaderboardScoresPage>(scores("LeaderBoardBattleRoyale", 50).body)->results.size(), 0u);
  EXPECT_EQ(own(ana, "LeaderBoardBattle2vs2").status, 404);

  for (const auto& [board, limit, status] :
       {std::tuple("LeaderBoardBattle1vs1", 0, 400), std::tuple("LeaderBoardBattle1vs1", 101, 400),
        std::tuple("LeaderBoardOfNobody", 10, 404), std::tuple("LeaderBoardBattle2vs2", 1, 200)}) {
    EXPECT_EQ(scores(board, limit).status, status) << board << " " << limit;
  }
}

TEST_F(QuestsAndBoards, RankedTiersStartAt0And750And1500And2250) {
  const std::pair<double, const char*> tiers[] = {{0, "rank0"},    {749.5, "rank0"}, {750, "rank1"},  {1499, "rank1"},
                                                  {1500, "rank2"}, {2250, "rank3"},  {65535, "rank3"}};
  for (const auto& [score, tier] : tiers) EXPECT_EQ(services->leaderboards.TierOf("LeaderBoardRank", score), tier);
}

// Equal scores keep the order in which they were reached, in the database and in the places told to each player.
TEST_F(QuestsAndBoards, TheOwnEntryAgreesWithTheTopOfTheBoard) {
  std::vector<std::string> players;
  for (int index = 0; index < 30; ++index) players.push_back(NewPlayer());
  services->database.Transact([&] {
    for (size_t index = 0; index < players.size(); ++index) {
      services->leaderboards.Submit("LeaderBoardBattle2vs2", players[index], 1000.5 + static_cast<double>(index % 4));
    }
  });
  const LeaderboardScoresPage page = services->leaderboards.Scores("LeaderBoardBattle2vs2", 30);
  ASSERT_EQ(page.results.size(), players.size());
  services->leaderboards.Reload();
  for (const LeaderboardEntry& entry : page.results) {
    EXPECT_EQ(services->leaderboards.EntryOf("LeaderBoardBattle2vs2", entry.playerId)->rank, entry.rank);
  }
  EXPECT_EQ(page.results[0].score, 1003.5);
}

}  // namespace
}  // namespace varnokast
