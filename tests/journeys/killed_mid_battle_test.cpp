// Two real games in a battle on a real battle server, with the services that the first game starts, and one of them
// killed outright: what stays shows the right panel and goes on.

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "game/account/records/battle_results.h"
#include "game/account/records/cloud_replies.h"
#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/online/hosting/services_folder.h"
#include "platform/online/protocol/paths.h"
#include "services/storage/database.h"
#include "support/game_process.h"
#include "support/processes.h"
#include "support/rig.h"
#include "support/services_process.h"
#include "support/virtual_display.h"

namespace varnokast {
namespace {

using testing::IsEmpty;

class KilledMidBattle : public testing::Test {
 protected:
  void SetUp() override {
    WriteFileAtomically(home.Path() + "/varnokast/profiles/bruno/preferences.json",
                        R"({"SoEmpireIdSelectedToBattle": 1})");
    // The games start the services where they last listened, and again there once they are killed. A port of the
    // system's range for clients may be another test's connection by then, so they are given one of our stretch.
    WriteFileAtomically(services.UrlFile(), fmt::format("http://127.0.0.1:{}", ports.First()));
    ana.emplace(home.Path(), "ana");
    bruno.emplace(home.Path(), "bruno");
    StartBattle();
  }

  void StartBattle() {
    const size_t battles = ana->Logged("The battle starts on ").size();
    for (const GameProcess* game : Games()) ASSERT_TRUE(StartSearching(*game, controls)) << game->Output();
    for (const GameProcess* game : Games()) {
      ASSERT_TRUE(Eventually([&] { return game->Logged("The battle starts on ").size() > battles; }))
          << game->Output() << ServicesLog();
    }
  }

  std::vector<GameProcess*> Games() {
    std::vector<GameProcess*> games;
    for (std::optional<GameProcess>* game : {&ana, &bruno}) {
      if (*game && !(*game)->Process().ExitStatus()) games.push_back(&**game);
    }
    return games;
  }

  std::string ServicesLog() const { return ReadFile(services.File("services.log")).value_or(""); }

  /// Waits for the game to show that panel, then leaves the battle through it.
  void LeaveThrough(GameProcess& game, const std::string& panel) {
    EXPECT_TRUE(Eventually([&] { return EndPanelShown(game, controls) == panel; }, 60))
        << "it shows '" << EndPanelShown(game, controls) << "'\n"
        << game.Output();
    game.Click(controls.leaveBattle);
  }

  /// Whether the game shows its home screen for the nth time.
  static bool ComesHome(const GameProcess& game, size_t time) {
    return Eventually([&] { return game.Logged("The home screen is ready").size() >= time; });
  }

  std::vector<std::string> StoredResults() const {
    std::vector<std::string> replies;
    Database database(services.File("services.sqlite"));
    // One row is enough for a battle of two.
    if (const auto reply = database.Text("SELECT reply FROM battle_results", {})) replies.push_back(*reply);
    return replies;
  }

  const Controls controls = FindControls();
  const BattlePorts ports;
  const TemporaryFolder home;
  ServicesFolder services{home.Path() + "/varnokast/services"};
  std::optional<GameProcess> ana;
  std::optional<GameProcess> bruno;
};

TEST_F(KilledMidBattle, AGameLosesTheBattleThatTheOtherWinsAndTheServicesStore) {
  const std::string anaId = ana->Logged("PlayerID: ").at(0);
  const std::string brunoId = bruno->Logged("PlayerID: ").at(0);
  bruno->Process().Signal(SIGKILL);

  LeaveThrough(*ana, "PanelBattleWinnerOnline");
  EXPECT_TRUE(ComesHome(*ana, 2)) << ana->Output();
  const std::vector<std::string> stored = StoredResults();
  ASSERT_THAT(stored, testing::SizeIs(1)) << ServicesLog();
  const BattleResultsResponse results = FromJson<BattleResultsResponse>(stored[0]).value();
  EXPECT_EQ(results.winningPlayerData.at(0).playerId, anaId);
  EXPECT_EQ(results.losingPlayerData.at(0).playerId, brunoId);
  EXPECT_TRUE(PressWhenShown(*ana, controls.claim));
  EXPECT_TRUE(StartSearching(*ana, controls)) << ana->Output();
  EXPECT_THAT(ana->Logged(" error "), IsEmpty());
  EXPECT_THAT(ServicesLog(), testing::Not(testing::HasSubstr(" error "))) << ServicesLog();
}

TEST_F(KilledMidBattle, TheBattleServerSendsBothGamesHomeToMeetAgain) {
  const std::vector<int> servers = ProcessesWith(services.File("battle-start-files"));
  ASSERT_THAT(servers, testing::SizeIs(1));
  kill(servers[0], SIGKILL);

  for (GameProcess* game : Games()) {
    LeaveThrough(*game, "PanelDisconnectedFromServer");
    EXPECT_TRUE(ComesHome(*game, 2)) << game->Output();
  }
  EXPECT_THAT(StoredResults(), IsEmpty());
  // The services see the battle end with its server, on a look of their own that the games do not wait for, and
  // launch the next as ever.
  EXPECT_TRUE(Eventually([&] { return ServicesLog().find(" is over") != std::string::npos; }, 30)) << ServicesLog();
  StartBattle();
  for (GameProcess* game : Games()) EXPECT_THAT(game->Logged(" error "), IsEmpty()) << game->Output();
  EXPECT_THAT(ServicesLog(), testing::Not(testing::HasSubstr(" error "))) << ServicesLog();
}

TEST_F(KilledMidBattle, TheServicesLetTheBattleGoOnAndKeepAllThatTheyAcknowledged) {
  const auto module = [](const char* function) { return paths::CloudModule(kVarnokastBackend, function); };
  const std::string token = ServicesClient(ReadFile(services.UrlFile()).value()).SignIn(7);
  const auto acknowledged = [&] {
    ServicesClient client(ReadFile(services.UrlFile()).value());
    return std::pair(client.Post(module("GetPlayerCloudData"), "{}", token).body,
                     client.Post(module("GetDataCampaignId"), R"({"argCampaingId": 0})", token).body);
  };
  {
    ServicesClient client(ReadFile(services.UrlFile()).value());
    ASSERT_TRUE(client
                    .Post(module("SavePlayerCloudData"),
                          R"({"argWrapperEmpireCustomColorPendingToSave": {"colorHexagesimalCode": "12AB34"}})", token)
                    .Succeeded());
    ASSERT_TRUE(client
                    .Post(module("DoneDifficultTierCampaignStage"),
                          R"({"argCampaignId": 0, "argCampaignStageId": 1, "argDifficultTierIndex": 2})", token)
                    .Succeeded());
  }
  const auto before = acknowledged();
  const std::string url = ReadFile(services.UrlFile()).value();
  const auto servicesRunning = [&] { return ProcessesWith("--data " + services.path + " "); };
  const std::vector<int> running = servicesRunning();
  ASSERT_THAT(running, testing::SizeIs(1));
  kill(running[0], SIGKILL);

  // The games that rely on them start them again, once, on the address that the battle server knows.
  EXPECT_TRUE(Eventually([&] {
    const std::vector<int> now = servicesRunning();
    return now.size() == 1 && now[0] != running[0] && ReadFile(services.UrlFile()) == url;
  })) << ServicesLog();
  // Longer than the silence that ends a connection.
  std::this_thread::sleep_for(std::chrono::seconds(20));
  for (GameProcess* game : Games()) EXPECT_EQ(EndPanelShown(*game, controls), "");
  EXPECT_THAT(ProcessesWith(services.File("battle-start-files")), testing::SizeIs(1));
  EXPECT_THAT(servicesRunning(), testing::SizeIs(1));
  // The battle is won while nobody is at home, and the winner is rewarded as ever.
  bruno->Process().Signal(SIGTERM);
  LeaveThrough(*ana, "PanelBattleWinnerOnline");
  const std::vector<std::string> stored = StoredResults();
  ASSERT_THAT(stored, testing::SizeIs(1)) << ServicesLog();
  EXPECT_EQ(FromJson<BattleResultsResponse>(stored[0]).value().winningPlayerData.at(0).playerId,
            ana->Logged("PlayerID: ").at(0));
  EXPECT_TRUE(ComesHome(*ana, 2)) << ana->Output();
  EXPECT_TRUE(PressWhenShown(*ana, controls.claim));
  EXPECT_TRUE(StartSearching(*ana, controls)) << ana->Output();
  EXPECT_EQ(acknowledged(), before);
  EXPECT_THAT(ana->Logged(" error "), IsEmpty());
  EXPECT_THAT(ServicesLog(), testing::Not(testing::HasSubstr(" error "))) << ServicesLog();
}

}  // namespace
}  // namespace varnokast
