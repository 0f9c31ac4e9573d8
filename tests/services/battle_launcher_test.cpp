// The launcher that forks the battle servers of real services, and what its end does to them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"
#include "support/processes.h"
#include "support/rig.h"
#include "support/services_process.h"
#include "support/virtual_display.h"

namespace varnokast {
namespace {

/// A custom battle of one new host alone at his table, which the services launch at once. Whether its ticket read
/// Found.
bool StartCustomBattle(ServicesProcess& services, int host) {
  const std::string proof = fmt::format(R"({{"secret": "{:040}", "createAccount": true}})", host);
  const SignInReply reply = FromJson<SignInReply>(services.Post(paths::kSignInAnonymously, proof).body).value();
  services.OpenLobbyAlone(reply.accessToken);
  const std::string ticket =
      services
          .Post(paths::kCreateMatchTicket,
                ToJson(MatchTicketRequest{.players = {{reply.playerId}}, .queueName = "QueueBattleCustom"}),
                reply.accessToken)
          .body;
  MatchAssignment assignment;
  Eventually(
      [&] {
        assignment = FromJson<MatchAssignment>(services.Post(paths::kMatchTicketStatus, ticket, reply.accessToken).body)
                         .value_or(MatchAssignment{});
        return assignment.status != MatchStatus::InProgress;
      },
      30);
  return assignment.status == MatchStatus::Found;
}

/// Real services, which fork their battle servers from their launcher.
class ForkedBattles : public testing::Test {
 protected:
  std::string log() const { return ReadFile(folder.Path() + "/services.log").value_or(""); }

  const TemporaryFolder folder;
  ServicesProcess services{folder.Path()};
  const std::string startFiles = folder.Path() + "/battle-start-files";
};

TEST_F(ForkedBattles, ItsCrashEndsNoBattleAndTheNextBattleHasANewOne) {
  ASSERT_TRUE(StartCustomBattle(services, 1)) << log();
  const std::vector<int> launchers = ChildrenOf(services.Process().Id());
  ASSERT_THAT(launchers, testing::SizeIs(1));
  const std::vector<int> first = ProcessesWith(startFiles);
  ASSERT_THAT(first, testing::SizeIs(1));

  kill(launchers[0], SIGKILL);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(ProcessesWith(startFiles), first) << "the battle went with its launcher";

  ASSERT_TRUE(StartCustomBattle(services, 2)) << log();
  EXPECT_THAT(log(), testing::HasSubstr("The battle launcher has ended"));
  EXPECT_THAT(ProcessesWith(startFiles), testing::SizeIs(2));
  // The dead one is reaped, and a new one serves.
  const std::vector<int> now = ChildrenOf(services.Process().Id());
  ASSERT_THAT(now, testing::SizeIs(1));
  EXPECT_NE(now[0], launchers[0]);

  services.Process().Signal(SIGTERM);
  EXPECT_EQ(services.Process().Wait(), 0);
  EXPECT_TRUE(Eventually([&] { return ProcessesWith(startFiles).empty(); }, 10));
  EXPECT_THAT(log(), testing::Not(testing::HasSubstr(" error "))) << log();
}

// A battle server holds a place that others may wait for, so one that its players never join soon ends by itself.
TEST_F(ForkedBattles, ABattleThatNobodyJoinsEndsWithinSeconds) {
  ASSERT_TRUE(StartCustomBattle(services, 1)) << log();
  const auto found = std::chrono::steady_clock::now();
  ASSERT_THAT(ProcessesWith(startFiles), testing::SizeIs(1));
  ASSERT_TRUE(Eventually([&] { return ProcessesWith(startFiles).empty(); }, 30)) << log();
  const std::chrono::duration<double> lasted = std::chrono::steady_clock::now() - found;
  EXPECT_LT(lasted.count(), 12) << log();
  EXPECT_TRUE(Eventually([&] { return log().find(" is over") != std::string::npos; }, 10)) << log();
}

TEST_F(ForkedBattles, ABattleServersCrashEndsItsOwnBattleAlone) {
  ASSERT_TRUE(StartCustomBattle(services, 1)) << log();
  const std::vector<int> first = ProcessesWith(startFiles);
  ASSERT_TRUE(StartCustomBattle(services, 2)) << log();
  const std::vector<int> launchers = ChildrenOf(services.Process().Id());
  std::vector<int> second = ProcessesWith(startFiles);
  ASSERT_THAT(first, testing::SizeIs(1));
  ASSERT_THAT(second, testing::SizeIs(2));
  std::erase(second, first[0]);

  kill(first[0], SIGKILL);
  ASSERT_TRUE(Eventually([&] { return ProcessesWith(startFiles) == second; }, 10)) << log();
  EXPECT_TRUE(Eventually([&] { return log().find(" is over") != std::string::npos; }, 10)) << log();
  // The other battle and the launcher go on, and the next battle starts as ever.
  EXPECT_EQ(ProcessesWith(startFiles), second);
  EXPECT_EQ(ChildrenOf(services.Process().Id()), launchers);
  ASSERT_TRUE(StartCustomBattle(services, 3)) << log();
  EXPECT_THAT(ProcessesWith(startFiles), testing::SizeIs(2));

  services.Process().Signal(SIGTERM);
  EXPECT_EQ(services.Process().Wait(), 0);
  EXPECT_TRUE(Eventually([&] { return ProcessesWith(startFiles).empty(); }, 10));
}

}  // namespace
}  // namespace varnokast
