/*
 * Sends battle reports to test services and checks what the players are paid, how ratings move and
 * which reports are turned away. The fixture makes two fresh players and a battle credential; the
 * tests report through the services' request handler, then read balances and statistics straight
 * from the services. One credential stands for one battle, so a test that needs a second battle
 * issues another.
 */
#include <gmock/gmock.h>

#include "platform/online/protocol/paths.h"
#include "support/expect_log.h"
#include "support/rig.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

class Results : public testing::Test {
 protected:
  std::string NewPlayer() {
    const std::string proof = fmt::format(R"({{"secret": "{}", "createAccount": true}})", RandomHex(20));
    return FromJson<SignInReply>(services.Handle({HttpMethod::Post, paths::kSignInAnonymously, "", proof}).body)
        ->playerId;
  }

  // The random first field makes a new battle of each call, which is what lets the same two
  // players be paid again.
  std::string CredentialFor(std::string queue, std::vector<std::string> roster) {
    return services.tokens.IssueCredential({RandomHex(8), std::move(queue), std::move(roster)}, 60);
  }

  static BattleResultsRequest Outcome(std::vector<std::string> winners, std::vector<std::string> losers,
                                      std::string leaderboard = "LeaderBoardBattle1vs1") {
    using Progress = std::vector<std::vector<uint16_t>>;
    // One empty progress list goes with each player, since a report whose lists do not match its
    // players gets 400.
    return {winners, losers, Progress(winners.size()), Progress(losers.size()), 150, std::move(leaderboard)};
  }

  HttpResponse Report(const std::string& bearer, const BattleResultsRequest& request) {
    return services.Handle(
        {HttpMethod::Post, paths::CloudModule(kVarnokastBackend, "ProcessBattleResults"), bearer, ToJson(request)});
  }

  WrapperPlayerBattleStatistics StatisticsOf(const std::string& id) {
    return services.records.Load(id).wrapperPlayerBattleStatistics;
  }

  // The order matters: members are built from the top down, NewPlayer needs the services and the
  // credential needs both ids.
  Rig rig;
  Services& services = *rig.Shared<TestServices>();
  std::string ana = NewPlayer();
  std::string bruno = NewPlayer();
  std::string duel = CredentialFor("QueueBattle1vs1", {ana, bruno});
};

TEST_F(Results, ABattlePaysOnceAndAnUpsetMovesRatingsFurther) {
  const HttpResponse first = Report(duel, Outcome({ana}, {bruno}));
  // The second report names the other winner under the same credential, yet gets the first answer
  // back.
  EXPECT_EQ(Report(duel, Outcome({bruno}, {ana})).body, first.body);
  const BattleResultsResponse reply = FromJson<BattleResultsResponse>(first.body).value();
  ASSERT_TRUE(reply.success);
  EXPECT_EQ(reply.winningPlayerData.at(0).experienceGet, 112);
  EXPECT_EQ(reply.losingPlayerData.at(0).eloGet, -16);
  EXPECT_EQ(services.results.ExperienceOf(ana), 112);
  EXPECT_EQ(services.balances.Of(bruno, kSoftCurrencyId), 16);
  EXPECT_EQ(StatisticsOf(ana).eloBattle1vs1, 1016);

  // Bruno stands at 984 against Ana's 1016 after the first battle, so his win over the higher
  // rating brings 17 where an even battle moved 16.
  Report(CredentialFor("QueueBattle1vs1", {ana, bruno}), Outcome({bruno}, {ana}));
  EXPECT_EQ(StatisticsOf(bruno).eloBattle1vs1, 984 + 17);
  EXPECT_EQ(StatisticsOf(bruno).eloBattle2vs2, 0);
  EXPECT_EQ(StatisticsOf(bruno).quantityBattlesPlayed, 2);
  EXPECT_EQ(StatisticsOf(bruno).quantityBattlesWin, 1);
  EXPECT_EQ(services.balances.Of(bruno, kSoftCurrencyId), 16 + 56);
}

TEST_F(Results, BadReportsAreRefusedAndChangeNothing) {
  BattleResultsRequest withoutProgress = Outcome({ana}, {bruno});
  withoutProgress.argLosingPlayersMissionProgress.clear();
  // No bearer is 401. A bearer of the wrong kind, or players or a leaderboard that do not fit the
  // credential, is 403. Contents that contradict themselves are 400.
  const std::tuple<std::string, BattleResultsRequest, int> reports[] = {
      {"", Outcome({ana}, {bruno}), 401},
      {services.tokens.IssueAccess(ana, 60), Outcome({ana}, {bruno}), 403},
      {duel, Outcome({ana}, {NewPlayer()}), 403},
      {duel, Outcome({ana}, {bruno}, "LeaderBoardBattle2vs2"), 403},
      {CredentialFor("QueueBattleCustom", {ana, bruno}), Outcome({ana}, {bruno}, ""), 403},
      {duel, Outcome({ana}, {ana}), 400},
      {duel, Outcome({}, {}), 400},
      {duel, withoutProgress, 400},
  };
  for (const auto& [bearer, request, status] : reports)
    EXPECT_EQ(Report(bearer, request).status, status) << ToJson(request);
  EXPECT_EQ(StatisticsOf(ana).quantityBattlesPlayed, 0);
  // The credential that was refused five times above is still good for one honest report.
  EXPECT_EQ(Report(duel, Outcome({ana}, {bruno})).status, 200);
}

TEST_F(Results, AFailureHalfWayPaysNobody) {
  const ExpectLog failure("ProcessBattleResults failed");
  // Ana has an account and wins, so her zero balance shows that the other player's failure leaves
  // her unpaid too.
  EXPECT_EQ(Report(CredentialFor("QueueBattle1vs1", {ana, "no account"}), Outcome({ana}, {"no account"})).status, 500);
  EXPECT_EQ(services.balances.Of(ana, kSoftCurrencyId), 0);
  EXPECT_EQ(StatisticsOf(ana).quantityBattlesPlayed, 0);
}

// Bruno's stored record cannot be read; Ana is paid all the same, and Bruno starts a new one with this battle.
TEST_F(Results, OneDamagedRecordStopsNobodyElsesPay) {
  services.database.Execute("INSERT OR REPLACE INTO player_records VALUES (?, ?)", {bruno, "[not a record"});
  const ExpectLog damage("player_records cannot be read");
  EXPECT_EQ(Report(duel, Outcome({ana}, {bruno})).status, 200);
  EXPECT_EQ(StatisticsOf(ana).quantityBattlesWin, 1);
  EXPECT_GT(services.balances.Of(ana, kSoftCurrencyId), 0);
  EXPECT_EQ(StatisticsOf(bruno).quantityBattlesPlayed, 1);
}

}  // namespace
}  // namespace varnokast
