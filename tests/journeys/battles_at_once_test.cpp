// Many battles at once on one real services process, each on a real battle server that the services launch, between
// phones of the rig that reach both over the network as a game does.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <thread>

#include "game/battle_setup/start_gate/waiting_start_game.h"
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

#if __has_feature(address_sanitizer)
constexpr int kBattles = 4;  // each server is a whole sanitized game
#else
constexpr int kBattles = 32;
#endif

void RunUntilOnEach(Rig& rig, const std::vector<Runtime*>& phones, const std::function<bool()>& condition,
                    float seconds) {
  rig.RunUntil([&] { return std::ranges::all_of(phones, [&](Runtime* phone) { return On(*phone), condition(); }); },
               seconds);
}

TEST(ServicesProgram, HoldManyBattlesAtOnceAndKeepNothingOfThem) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  const ServicesFolder files(folder.Path());
  const int id = services.Process().Id();
  const int sockets = SocketsOf(id);
  const auto log = [&] { return ReadFile(files.File("services.log")).value_or(""); };

  Rig rig;
  // The battle servers keep real time, so the phones do too.
  const auto started = std::chrono::steady_clock::now();
  rig.onFrame.Add([&](float) { std::this_thread::sleep_until(started + std::chrono::duration<double>(rig.Now())); });
  std::vector<Runtime*> phones;
  for (int number = 0; number < 2 * kBattles; ++number)
    phones.push_back(&LaunchGameOnline(rig, services.Url(), fmt::format("phone{}", number)));
  for (Runtime* phone : phones) {
    On(*phone);
    WaitForHome(rig);
  }
  const int64_t before = ResidentKib(id);

  // The services pair the searches as they come.
  for (Runtime* phone : phones) {
    On(*phone);
    Hand(rig).Press("Play");
    Hand(rig).Press("Battle1vs1");
  }
  RunUntilOnEach(rig, phones, WaitingStartGame::BattleHasStarted, 120);
  EXPECT_THAT(ProcessesWith(files.File("battle-start-files")), testing::SizeIs(kBattles));
  const int64_t during = ResidentKib(id);
  // On ports that the servers of no other test of this machine are given.
  const std::string launches = log();
  const std::regex launched("launched on port (\\d+)");
  std::vector<int> ports;
  for (auto found = std::sregex_iterator(launches.begin(), launches.end(), launched); found != std::sregex_iterator();
       ++found) {
    ports.push_back(std::stoi((*found)[1]));
  }
  EXPECT_THAT(ports, testing::AllOf(testing::SizeIs(testing::Ge(kBattles)),
                                    testing::Each(testing::AllOf(testing::Ge(services.Ports().First()),
                                                                 testing::Le(services.Ports().Last())))));

  for (size_t loser = 0; loser < phones.size(); loser += 2) {
    On(*phones[loser]);
    Hand(rig).Press("Surrender");
    Hand(rig).Press("PanelConfirmation/Accept");
  }
  for (size_t index = 0; index < phones.size(); ++index) {
    On(*phones[index]);
    Hand(rig).Press(index % 2 ? "PanelBattleWinnerOnline/Leave" : "PanelBattleLoserOnline/Leave");
  }
  for (Runtime* phone : phones) {
    On(*phone);
    Hand(rig).Press("Claim");
  }
  rig.Run(2);
  for (Runtime* phone : phones) rig.Stop(*phone);

  // Of what the services started, only the launcher of the battle servers is left, and of those, none.
  const std::vector<int> launcher = ProcessesWith("--battle-launcher");
  ASSERT_TRUE(Eventually([&] { return ProcessesWith(files.File("battle-start-files")).empty(); }, 30)) << log();
  EXPECT_THAT(ChildrenOf(id), testing::ElementsAre(testing::AnyOfArray(launcher)));
  EXPECT_TRUE(Eventually([&] { return SocketsOf(id) <= sockets; }, 10)) << SocketsOf(id) << " sockets, not " << sockets;
  const int64_t after = ResidentKib(id);
  RecordProperty("services_rss_kib_before", before);
  RecordProperty("services_rss_kib_during", during);
  RecordProperty("services_rss_kib_after", after);
#if !__has_feature(address_sanitizer)  // whose quarantine holds freed memory back on purpose
  // The database's cache fills as records are written; a battle or connection kept would be far more.
  EXPECT_LE(after, before + 2 * 1024) << "KiB before: " << before << ", while they ran: " << during;
#endif

  Database database(files.File("services.sqlite"));
  EXPECT_EQ(database.Integer("SELECT count(*) FROM battle_results", {}), kBattles);
  EXPECT_THAT(log(), testing::Not(testing::HasSubstr(" error "))) << log();
  // The launcher goes with the services.
  const std::vector<int> children = ChildrenOf(id);
  services.Process().Signal(SIGTERM);
  EXPECT_EQ(services.Process().Wait(), 0);
  for (const int child : children) EXPECT_FALSE(std::filesystem::exists(fmt::format("/proc/{}", child))) << child;
}

}  // namespace
}  // namespace varnokast
