// The services replaced mid-battle as the operator's upgrade does it: the old process stops at SIGUSR2 and leaves its
// battle server running, a new one takes the battle over on the same address and pays it at its end.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "game/account/records/battle_results.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/online/hosting/services_folder.h"
#include "services/storage/database.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/processes.h"
#include "support/services_process.h"
#include "support/virtual_display.h"

namespace varnokast {
namespace {

TEST(ServicesProgram, AreReplacedMidBattleAndPayItAtItsEnd) {
  const TemporaryFolder folder;
  const ServicesFolder files(folder.Path());
  // Reads the log afresh at each call, so a check sees what the services wrote since the last one.
  // A log that cannot be read counts as empty, and the check then fails on its text.
  const auto log = [&] { return ReadFile(files.File("services.log")).value_or(""); };
  auto old = std::make_unique<ServicesProcess>(folder.Path());
  const std::string url = old->Url();

  Rig rig;
  const auto started = std::chrono::steady_clock::now();
  // Holds each frame back until the wall clock reaches the rig's own time. The services and the
  // battle server are separate processes that run in real time, and a rig stepping faster would
  // use up its waits before they had answered.
  rig.onFrame.Add([&](float) { std::this_thread::sleep_until(started + std::chrono::duration<double>(rig.Now())); });
  Runtime& winner = LaunchGameOnline(rig, url, "phone0");
  WaitForHome(rig);
  Runtime& loser = LaunchGameOnline(rig, url, "phone1");
  WaitForHome(rig);
  // Both phones ask for the battle before either is waited for, since a battle of one against one
  // needs the two of them.
  for (Runtime* phone : {&winner, &loser}) {
    On(*phone);
    Hand(rig).Press("Play");
    Hand(rig).Press("Battle1vs1");
  }
  // The comma first makes the phone current, then asks about its battle. The first wait covers
  // matching and the launch of the server; the second can be shorter, because the battle is
  // already up by then.
  rig.RunUntil([&] { return On(winner), WaitingStartGame::BattleHasStarted(); }, 120);
  rig.RunUntil([&] { return On(loser), WaitingStartGame::BattleHasStarted(); }, 30);
  // Kept to compare with the list after the old services have gone: the same process must still be
  // there, not another one in its place.
  const std::vector<int> servers = ProcessesWith(files.File("battle-start-files"));
  ASSERT_THAT(servers, testing::SizeIs(1)) << log();

  // The exit is awaited before the replacement starts, as both use the same folder and the same
  // port.
  old->Process().Signal(SIGUSR2);
  EXPECT_EQ(old->Process().Wait(), 0);
  EXPECT_THAT(log(), testing::HasSubstr("is left running, for the next start to take over"));
  EXPECT_EQ(ProcessesWith(files.File("battle-start-files")), servers);
  // Takes what follows the last colon of the address, so the replacement listens where the phones,
  // which were given that address at their launch, still look for it.
  const std::string port = url.substr(url.rfind(':') + 1);
  ServicesProcess replacement(folder.Path(), {}, {}, "127.0.0.1:" + port);
  EXPECT_EQ(replacement.Url(), url);
  EXPECT_THAT(log(), testing::HasSubstr("goes on, launched before this start"));
  rig.Run(3);

  // The surrender settles who wins, so the names given to the phones at the start hold only from
  // here on.
  On(loser);
  Hand(rig).Press("Surrender");
  Hand(rig).Press("PanelConfirmation/Accept");
  On(winner);
  Hand(rig).Press("PanelBattleWinnerOnline/Leave");
  Hand(rig).Press("Claim");
  On(loser);
  Hand(rig).Press("PanelBattleLoserOnline/Leave");
  Hand(rig).Press("Claim");

  // The new services see the server that they did not launch end, and remove what it left.
  ASSERT_TRUE(Eventually([&] { return log().find(" is over") != std::string::npos; }, 30)) << log();
  EXPECT_THAT(ProcessesWith(files.File("battle-start-files")), testing::IsEmpty());
  EXPECT_TRUE(std::filesystem::is_empty(files.File("battle-start-files")));
  // Read once the log says that the battle is over. The stored reply is the proof that the payment
  // was recorded by services that did not launch the battle.
  Database database(files.File("services.sqlite"));
  const auto reply = FromJson<BattleResultsResponse>(database.Text("SELECT reply FROM battle_results", {}).value());
  ASSERT_TRUE(reply) << log();
  ASSERT_THAT(reply->winningPlayerData, testing::SizeIs(1));
  EXPECT_GT(reply->winningPlayerData[0].softCurrencyGet, 0);
  EXPECT_THAT(log(), testing::HasSubstr("has its result stored"));
  EXPECT_THAT(log(), testing::Not(testing::HasSubstr(" error "))) << log();
  for (Runtime* phone : {&winner, &loser}) rig.Stop(*phone);
}

}  // namespace
}  // namespace varnokast
